#pragma once
// The supplier order module: piece lengths of the subframe supplier's products
// for every window of the open job order, the quantities, bars and boxes to
// order, the packing of the pieces into stock bars and three documents (bar
// cutting, assembly list, order summary) returned as report rows.
//
// The module reads the host's objects in place through the shared
// declarations and calls only virtual operations of the host and of the
// fixture-type plug-ins. It is made by the library's factory and never
// destroyed.
#include <string>
#include <vector>

#include "addon/moduloAggiuntivo.h"
#include "addon/rigaReport.h"

class classTotale;

class maZendrel : public moduloAggiuntivo {
 public:
  explicit maZendrel(classTotale* totale);

  // Declares the settings fields QL and LT and the three report names.
  void initialize() override;
  // Index 0 bar cutting, 1 assembly list, 2 order summary; the group is not
  // looked at; any other index gives no rows.
  std::vector<rigaReport> creaReport(std::string gruppo, int indice) override;
  // The order proposal: one entry per catalogue product, in catalogue order.
  void calcolaQuantita(std::vector<std::string>& codici, std::vector<int>& quantita) override;
  void calcolaNumeroPezzi(std::vector<std::string>& codici, std::vector<int>& numeri) override;
  void calcolaScatole(std::vector<std::string>& codici, std::vector<int>& numeri,
                      std::vector<int>& scatole) override;

  // The three documents; each empties righeReport, refills it and returns a
  // copy.
  virtual std::vector<rigaReport> creaMontaggio();
  virtual std::vector<rigaReport> creaTaglioBarre();
  virtual std::vector<rigaReport> creaOrdine();

  // Settings
  // Loads quartoLato for the windows of the fixture-type list at that
  // position (negative: no list) and larghezzaTaglio. Every call starts from
  // the defaults (fourth side present, cut 3 mm).
  void analizzaImpostazioni(int indiceLista);
  // Position of the fixture-type list holding the fixture type of the job
  // order's window at that position; -1 without one.
  int getIdAnagrafica(int indiceSerramento);

  // Supplier catalogue
  // The code of every catalogue product, in catalogue order, repeats kept.
  std::vector<std::string> tuttiICodici();
  // Bar length of the last catalogue product with that code; 0 without one.
  float leggiLunghezzaBarra(std::string codiceProdotto);

  // Pieces of one window: one list per code, lengths in mm for the bar
  // products and counts for the others; each rule applied quantity times
  // when perQuantita, once otherwise.
  void calcolaPezziTevoSerramento(int indiceSerramento, std::vector<std::string> codici,
                                  std::vector<std::vector<int>>& pezzi, bool perQuantita);
  void calcolaPezziTevoPortoncino(int indiceSerramento, std::vector<std::string> codici,
                                  std::vector<std::vector<int>>& pezzi, bool perQuantita);
  void calcolaPezziTevoAltroSerramento(int indiceSerramento, std::vector<std::string> codici,
                                       std::vector<std::vector<int>>& pezzi, bool perQuantita);

  // Quantities and counts
  // Sum over the job order's windows of every value the pieces give for the
  // code, each window's taken quantity times.
  int calcolaQuantitaSommate(std::string codiceProdotto);

  // Bar packing
  // Every piece of the code over the job order, window by window.
  std::vector<float> raccogliPezziBarra(std::string codiceProdotto);
  // Pack the pieces into bars of the given length (best fit decreasing, and
  // the modified first fit decreasing in four length classes). Pieces come
  // sorted ascending when ordinati. Each bar's residue is its length less
  // every piece and a saw cut per piece.
  void FFD(float lunghezza, std::vector<std::vector<float>>& barre, std::vector<float>& residui,
           std::vector<float> pezzi, bool ordinati);
  void MFFD(float lunghezza, std::vector<std::vector<float>>& barre, std::vector<float>& residui,
            std::vector<float> pezzi, bool ordinati);
  // The code's pieces packed the way that takes fewer bars (the modified
  // first fit when both take as many): what the bar cutting shows and what
  // calcolaPezziBarra counts.
  void impaccaPezziBarra(const std::string& codiceProdotto, std::vector<std::vector<float>>& barre,
                         std::vector<float>& residui);
  // Bars to order for the code: the smaller count of the two packings.
  int calcolaPezziBarra(std::string codiceProdotto);

  std::vector<rigaReport> righeReport;  // the report being built
  int quartoLato = 1;                   // 1 the subframe has its fourth side (QL)
  int larghezzaTaglio = 3;              // saw cut per piece, mm (LT)
  classTotale* totaleModulo;            // the host model
};
