#pragma once
// Text and number helpers shared by the program and the add-on library.
// Number texts use "." as decimal point and never depend on the process locale.
#include <string>
#include <string_view>
#include <vector>

// Conversions. No number text is "inf" or "nan", so that whatever is written
// reads back as written: a value that is not finite is written as 0, and a
// number too large for its type reads as 0, as a text without a number does.
std::string intToString(int valore);
std::string floatToString(float valore);
std::string doubleToString(double valore);
// atoi: leading blanks, optional sign, decimal digits; clamped to the int range.
int stringToInt(std::string_view testo);
// atof narrowed to float, decimal forms only (no hex, no "inf"/"nan"); 0
// beyond the float range.
float stringToFloat(std::string_view testo);
// atof, decimal forms only, as a double; 0 beyond the double range.
double stringToDouble(std::string_view testo);

std::string centesimiInTesto(int centesimi);
int testoInCentesimi(const std::string& testo);
std::string formattaImporto(int centesimi);
void correggiMenoZero(std::string& testo, int decimali);
std::string angoloInTesto(float radianti);

// Tests (the empty text passes both)
bool isNumero(const std::string& testo);
bool isIntero(const std::string& testo);
// isNumero, and the number fits a float (stringToFloat reads a larger one as
// 0): what an entry field takes as a number.
bool isNumeroInIntervallo(const std::string& testo);

// Text operations
std::string sostituisciTutto(const std::string& sostituto, const std::string& modello,
                             const std::string& testo);
void eliminaSpaziEsterni(std::string& testo);
void dividiCarattere(const std::string& testo, std::vector<std::string>& parti, char separatore,
                     bool saltaVuote);
void dividi(const std::string& testo, std::vector<std::string>& parti,
            const std::string& separatore, bool saltaVuote);
void unisci(std::string& risultato, const std::vector<std::string>& parti,
            const std::string& separatore);
void unisciCarattere(std::string& risultato, const std::vector<std::string>& parti,
                     char separatore);
std::string maiuscolo(std::string testo);
std::string minuscolo(std::string testo);
// 1 equal, 0 one contains the other, -1 neither (accents, "'", ".", "-" and
// case folded; blanks too when ignoraSpazi).
int confrontaSenzaAccenti(std::string a, std::string b, bool ignoraSpazi);
bool confrontaDalFondo(const char* caratteri, int numero, const std::string& testo);
