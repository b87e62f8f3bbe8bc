#pragma once
// A table that collects its rows first and draws them later through a page
// writer: cells may span the joined columns after them, a cell line is made of
// text pieces and signs ("§" separates the pieces; "$c" is a check-box
// square), and the header row is drawn again after every page break.
#include <string>
#include <vector>

class ScrittorePdf;

class tabellaPdf {
 public:
  explicit tabellaPdf(ScrittorePdf* scrittore);

  void impostaIntestazione(const std::vector<float>& larghezze,
                           const std::vector<std::string>& celle);
  // unioni[i]: cell i joins the cell before it. Alignments 'l', 'r', 'c'.
  void aggiungiRiga(const std::vector<std::string>& celle, std::vector<char> allineamenti,
                    std::vector<bool> unioni);
  void aggiungiRiga(const std::vector<std::string>& celle,
                    const std::vector<char>& allineamenti);
  void impostaBordi(const std::vector<bool>& bordi);
  void impostaBordoInferiore(bool bordoInferiore);
  void impostaConIntestazione(bool conIntestazione);

  // Row -1 is the header everywhere.
  int numeroRighe() const;
  float larghezzaTotale() const;
  float larghezzaCella(int riga, int colonna) const;
  float altezzaRiga(int riga) const;
  std::vector<std::vector<std::string>> spezzaRiga(int riga) const;
  void disegnaRiga(int riga);
  void disegnaIntestazione();
  // Draws the header (when asked) and every row; returns the number of rows.
  int disegna();

  bool attiva = true;
  std::vector<bool> bordi;
  bool bordoInferiore = true;
  std::vector<std::vector<std::string>> righe;
  std::vector<std::vector<std::vector<std::string>>> righeSpezzate;
  std::vector<std::vector<char>> allineamenti;
  std::vector<std::vector<bool>> unioni;
  std::vector<std::string> intestazione;
  std::vector<std::vector<std::string>> intestazioneSpezzata;
  std::vector<float> larghezze;
  ScrittorePdf* scrittore;
  bool conIntestazione = true;

 private:
  const std::vector<std::string>& celle(int riga) const;
  bool iniziaCella(int riga, std::size_t colonna) const;
};
