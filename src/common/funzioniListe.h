#pragma once
// Lists, file listings, rounding, version numbers and multiplicities.
#include <string>
#include <vector>

// Lists
bool contieneIntero(int valore, const std::vector<int>& lista);
bool contieneIntero(unsigned int valore, const std::vector<unsigned int>& lista);
bool contieneFloat(float valore, const std::vector<float>& lista);
bool contieneTesto(const std::string& testo, const std::vector<std::string>& lista);
// Index of the last equal element, -1 when none.
int indiceIntero(int valore, const std::vector<int>& lista);
int indiceIntero(unsigned int valore, const std::vector<unsigned int>& lista);
int indiceTesto(const std::string& testo, const std::vector<std::string>& lista);
std::string listaInTesto(const std::vector<float>& lista);
std::string listaInTesto(const std::vector<int>& lista);
std::string listaInTesto(const std::vector<std::string>& lista);

// Files
// Appends the paths of the files under a folder whose extension (the part of
// the name after its last ".", the whole name without one) equals the filter,
// or every file with "*". Names beginning with "." are skipped; links are
// never followed into folders. 0, or the error code of a listing that failed
// part way; a folder that cannot be opened gives 0 and nothing.
int elencaFile(std::vector<std::string>& percorsi, const std::string& cartella,
               const std::string& estensione, bool ricorsivo);
bool isFileLeggibile(const std::string& percorso);
// The file's bytes; false, with the text empty, when it cannot be opened.
bool leggiContenutoFile(const std::string& percorso, std::string& contenuto);
// As leggiContenutoFile, for a text file: carriage returns before a line feed
// dropped.
bool leggiFileTesto(const std::string& percorso, std::string& testo);

// Rounding, halves away from zero
double arrotonda(double x, int decimali);
int arrotondaIntero(float x);
double arrotondaCifreSignificative(double x, int cifre);

// Versions and multiplicities
// -2 different numbers of parts, -1 a lower, 1 a higher, 0 equal.
int confrontaVersioni(const std::string& a, const std::string& b);
bool verificaMolteplicita(int numero, const std::string& specifica);
int minimoMolteplicita(const std::string& specifica);
