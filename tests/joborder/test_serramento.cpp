// A window or door: its fixture type and parts resolved against the master
// data, its geometry from the plug-ins, its fixed values and the class
// comparisons.
#include <gtest/gtest.h>

#include "fixtures/classMarcatura.h"
#include "joborder/ambienteCommessa.h"
#include "nodes/classDescrittoreLista.h"

namespace {

std::vector<float> valori(const classSerramento& s) {
  std::vector<float> r;
  for (const classMisura& m : s.misure) r.push_back(m.valore);
  return r;
}
std::vector<std::string> nomiMisure(const classSerramento& s) {
  std::vector<std::string> r;
  for (const classMisura& m : s.misure) r.push_back(m.nome + "/" + m.UM);
  return r;
}

}  // namespace

TEST(Serramento, TipoInfissoMisureEVetriPerPosizione) {
  AmbienteCommessa a;
  TipoProva tre;
  TipoProva due;
  due.nomiVetri = {"sopra", "sotto"};
  due.misureDelTipo = {{"H", 0, "m"}, {"L", 0, "m"}};
  classInfisso* f3 = a.infisso(&tre, 3);
  classInfisso* f2 = a.infisso(&due, 2);
  classVetro* v0 = a.vetro(10);
  classVetro* v1 = a.vetro(11);
  classVetro* v2 = a.vetro(12);

  classSerramento* s = a.nuovo();
  s->impostaTipoInfisso(3);
  ASSERT_EQ(s->tipoInfisso, f3);
  EXPECT_EQ(nomiMisure(*s), (std::vector<std::string>{"altezza/mm", "larghezza/mm", "profondita/cm"}));
  EXPECT_EQ(valori(*s), (std::vector<float>{0, 0, 0}));
  s->misure[0].valore = 1200;
  s->misure[1].valore = 800;
  s->misure[2].valore = 7;
  s->vetri = {v0, v1, v2};

  // Fewer positions and measures: the first keep their values, by position.
  s->impostaTipoInfisso(2);
  EXPECT_EQ(s->tipoInfisso, f2);
  EXPECT_EQ(nomiMisure(*s), (std::vector<std::string>{"H/m", "L/m"}));
  EXPECT_EQ(valori(*s), (std::vector<float>{1200, 800}));
  EXPECT_EQ(s->vetri, (std::vector<classVetro*>{v0, v1}));
  // More again: the added ones start at 0 and empty.
  s->impostaTipoInfisso(3);
  EXPECT_EQ(valori(*s), (std::vector<float>{1200, 800, 0}));
  EXPECT_EQ(s->vetri, (std::vector<classVetro*>{v0, v1, nullptr}));

  // A fixture type whose nodes are incomplete, or an unknown id: the fixture
  // type, the infills and the measures stay as they are.
  f2->nodi = {{nullptr}};
  for (int id : {2, 99}) {
    s->impostaTipoInfisso(id);
    EXPECT_EQ(s->tipoInfisso, f3);
    EXPECT_EQ(s->vetri, (std::vector<classVetro*>{v0, v1, nullptr}));
    EXPECT_EQ(valori(*s), (std::vector<float>{1200, 800, 0}));
    EXPECT_EQ(nomiMisure(*s), (std::vector<std::string>{"altezza/mm", "larghezza/mm", "profondita/cm"}));
  }
}

TEST(Serramento, ImpostaDatiRisolveIRiferimenti) {
  AmbienteCommessa a;
  TipoProva tre;
  a.infisso(&tre, 3);
  classVetro* primo = a.vetro(10);
  classVetro* doppio = a.vetro(11);
  classVetro* ultimo = a.vetro(11);  // the same id: the last one wins
  (void)doppio;
  classOscurante* o = a.oscurante(5);
  a.legno("ROV");

  struct Caso {
    const char* descrizione;
    std::vector<int> idVetri;
    int idOscurante;
    const char* legno;
    bool esito;
    std::vector<classVetro*> vetri;
  };
  const Caso casi[] = {
      {"everything resolves", {10, 11, 10}, 5, "ROV", true, {primo, ultimo, primo}},
      {"\"tenero\" needs no wood of the list", {10, 10, 10}, 5, "tenero", true, {primo, primo, primo}},
      {"\"duro\" either", {10, 10, 10}, 5, "duro", true, {primo, primo, primo}},
      // A window as the card makes it: no wood, no infill chosen.
      {"no wood", {10, 10, 10}, 5, "", true, {primo, primo, primo}},
      {"no infill at a position", {-1, 11, -1}, 5, "ROV", true, {nullptr, ultimo, nullptr}},
      {"a wood not in the list", {10, 10, 10}, 5, "Tenero", false, {primo, primo, primo}},
      {"two ids for three positions", {10, 11}, 5, "ROV", false, {primo, ultimo, nullptr}},
      {"an id of no glass", {10, -1, 99}, 5, "ROV", false, {primo, nullptr, nullptr}},
      {"ids past the positions are ignored", {10, 10, 10, 99}, 5, "ROV", true, {primo, primo, primo}},
      {"a shutter id of no shutter is no failure", {10, 10, 10}, 8, "ROV", true, {primo, primo, primo}},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.descrizione);
    classSerramento* s = a.nuovo();
    const bool esito = s->impostaDati("Sala", 68.5f, caso.idVetri, 3, caso.idOscurante, caso.legno,
                                      "Noce mio", "verso destra", true, true,
                                      {{"a", 1000, ""}, {"b", 700, ""}, {"c", 3, ""}, {"d", 4, ""}}, 4);
    EXPECT_EQ(esito, caso.esito);
    EXPECT_EQ(s->vetri, caso.vetri);
    EXPECT_EQ(s->oscurante, caso.idOscurante == 5 ? o : nullptr);
    EXPECT_EQ(s->legno, caso.legno);
    EXPECT_EQ(s->nome, "Sala");
    EXPECT_EQ(s->quantita, 4);
    EXPECT_EQ(s->spessoreTelaio, 68.5f);
    EXPECT_EQ(s->nomeLegnoAggiuntivo, "Noce mio");
    EXPECT_EQ(s->apertura, "verso destra");
    EXPECT_TRUE(s->ribalta && s->zanzariera);
    // The given measures take the fixture type's names and count.
    EXPECT_EQ(nomiMisure(*s), (std::vector<std::string>{"altezza/mm", "larghezza/mm", "profondita/cm"}));
    EXPECT_EQ(valori(*s), (std::vector<float>{1000, 700, 3}));
  }

  // A fixture type not found: false, and the window keeps every value it
  // was given, one infill position per id, until a fixture type is chosen;
  // then the measures and the infills go to it by position.
  classSerramento* s = a.nuovo();
  EXPECT_FALSE(s->impostaDati("X", 0, {10, -1, 11, 99}, 42, 5, "ROV", "", "", false, false,
                              {{"a", 1200, ""}, {"b", 800, ""}}, 1));
  EXPECT_EQ(s->tipoInfisso, nullptr);
  EXPECT_EQ(s->idInfissoNonTrovato, 42);
  EXPECT_EQ(s->vetri, (std::vector<classVetro*>{primo, nullptr, ultimo, nullptr}));
  EXPECT_EQ(s->idVetriNonTrovati, (std::vector<int>{-1, -1, -1, 99}));
  EXPECT_EQ(s->oscurante, o);
  EXPECT_EQ(s->legno, "ROV");
  EXPECT_EQ(nomiMisure(*s), (std::vector<std::string>{"a/", "b/"}));
  EXPECT_EQ(valori(*s), (std::vector<float>{1200, 800}));
  EXPECT_EQ(s->nome, "X");
  s->impostaTipoInfisso(3);
  EXPECT_EQ(s->idInfissoNonTrovato, -1);
  EXPECT_EQ(s->vetri, (std::vector<classVetro*>{primo, nullptr, ultimo}));
  EXPECT_EQ(s->idVetriNonTrovati, (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(nomiMisure(*s), (std::vector<std::string>{"altezza/mm", "larghezza/mm", "profondita/cm"}));
  EXPECT_EQ(valori(*s), (std::vector<float>{1200, 800, 0}));
  EXPECT_EQ(s->oscurante, o);
  EXPECT_EQ(s->legno, "ROV");
}

TEST(Serramento, AreaEPerimetroDaiPluginCampione) {
  AmbienteCommessa a;
  a.infisso("finestra", 1);
  a.infisso("porta", 2);
  a.oscurante(1, 0.25f);  // with roller box
  a.oscurante(2);         // without
  struct Caso {
    int infisso;
    float altezza, larghezza;
    int oscurante;
    float area, areaConOscurante, perimetro;
  };
  const Caso casi[] = {
      {1, 1200, 1000, -1, 1.2f, 1.2f, 4.4f},
      {1, 1200, 1000, 2, 1.2f, 1.2f, 4.4f},
      // The roller box adds its height times the window's width.
      {1, 1200, 1000, 1, 1.2f, 251.2f, 4.4f},
      {2, 2100, 900, 1, 1.89f, 226.89f, 6.0f},
      {2, 2105, 903, -1, 1.9f, 1.9f, 6.02f},
  };
  for (const Caso& caso : casi) {
    SCOPED_TRACE(caso.infisso);
    classSerramento* s = a.nuovo();
    s->impostaDati("F", 0, {}, caso.infisso, caso.oscurante, "duro", "", "", false, false,
                   {{"", caso.altezza, ""}, {"", caso.larghezza, ""}}, 1);
    ASSERT_NE(s->tipoInfisso, nullptr);
    EXPECT_FLOAT_EQ(s->calcolaArea(false), caso.area);
    EXPECT_FLOAT_EQ(s->calcolaArea(true), caso.areaConOscurante);
    EXPECT_FLOAT_EQ(s->calcolaPerimetro(), caso.perimetro);
  }
  classSerramento* senza = a.nuovo();
  EXPECT_EQ(senza->calcolaArea(true), 0);
  EXPECT_EQ(senza->calcolaPerimetro(), 0);
  EXPECT_EQ(senza->lunghezzaTotalePezzi(), 0);
}

TEST(Serramento, LunghezzaTotalePezziDiUnaFinestraCampione) {
  AmbienteCommessa a;
  a.infisso("finestra", 1);
  classSerramento* s = a.nuovo();
  s->impostaDati("F", 0, {}, 1, -1, "duro", "", "", false, false, {{"", 1200, ""}, {"", 1000, ""}}, 1);
  // Sash rails 2 x 920, stiles 2 x 1120; frame 2 x 1000 and 2 x 1200.
  EXPECT_FLOAT_EQ(s->lunghezzaTotalePezzi(), 2 * 920 + 2 * 1120 + 2 * 1000 + 2 * 1200);
  EXPECT_EQ(s->tenonatura1, 3.0f);
  EXPECT_EQ(s->tenonatura2, 15.0f);
  EXPECT_EQ(s->tenonatura3, 15.0f);
  EXPECT_EQ(s->tenonatura6, 3.0f);
  EXPECT_TRUE(s->opzioneTenonatura1 && s->opzioneTenonatura5);
  // Nodes no longer complete: 0.
  a.nodi->nodi.clear();
  EXPECT_EQ(s->lunghezzaTotalePezzi(), 0);
}

TEST(Serramento, ValoriFissi) {
  AmbienteCommessa a;
  a.infisso("finestra", 1);
  classSerramento* s = a.nuovo();
  s->impostaDati("F", 0, {}, 1, -1, "duro", "", "", false, false, {{"", 1200, ""}, {"", 1000, ""}}, 1);
  for (classSerramento* w : {s, a.nuovo()}) {
    EXPECT_EQ(w->calcolaTrasmittanza(false), 0.0f);
    EXPECT_EQ(w->trasmittanza(), 0.0f);
    EXPECT_EQ(w->trasmittanzaArrotondata(), 0.0f);
    EXPECT_EQ(w->trasmittanzaConOscurante(), 0.005f);
    EXPECT_FALSE(w->trasmittanzaCalcolata());
    EXPECT_TRUE(w->rispettaLimite());
    EXPECT_TRUE(w->rispettaLimite55());
    EXPECT_EQ(w->classeIsolamentoAcustico(), "npd");
    for (const classMarcatura& m :
         {w->classePermeabilitaAria(), w->classeTenutaAcqua(), w->classeResistenzaVento()}) {
      EXPECT_EQ(m.aria + m.acqua + m.vento + m.laboratorio, "");
      EXPECT_EQ(m.isolAc1 + m.isolAc2, 0);
      EXPECT_TRUE(m.misure.empty());
    }
    EXPECT_TRUE(w->vetriCompleti());
    EXPECT_TRUE(w->legniCompleti());
  }
}

TEST(Serramento, TipoInfissoValidoSoloSeNellAnagrafica) {
  AmbienteCommessa a;
  TipoProva tipo;
  classInfisso* f = a.infisso(&tipo, 1);
  classSerramento* s = a.nuovo();
  EXPECT_FALSE(s->tipoInfissoValido());
  s->impostaTipoInfisso(1);
  EXPECT_TRUE(s->tipoInfissoValido());
  // An equal fixture type that is not the one of the list.
  classInfisso copia(a.infissi);
  copia.id = 1;
  copia.tipoInfisso = &tipo;
  s->tipoInfisso = &copia;
  EXPECT_FALSE(s->tipoInfissoValido());
  a.infissi->infissi.clear();
  s->tipoInfisso = f;
  EXPECT_FALSE(s->tipoInfissoValido());
}

TEST(Serramento, ValoriLimitatiPerModoEPerArea) {
  AmbienteCommessa a;
  TipoProva normali, ridotte;
  ridotte.ridotte = true;
  a.infisso(&normali, 1);
  a.infisso(&ridotte, 2);
  classSerramento* s = a.nuovo();
  const struct {
    int infisso, valore, modo, atteso;
  } modi[] = {{1, 40, 0, 38}, {1, 20, 0, 20}, {1, 40, 2, 34}, {1, 40, 1, 40},
              {2, 40, 0, 30}, {2, 29, 2, 28}, {2, 10, 2, 10}, {2, 40, 3, 40}};
  for (const auto& caso : modi) {
    s->impostaTipoInfisso(caso.infisso);
    EXPECT_EQ(s->valoreLimitatoPerModo(caso.valore, caso.modo), caso.atteso)
        << caso.infisso << " " << caso.valore << " " << caso.modo;
  }

  // Areas (m2 from height x width in mm) at and past each step.
  const struct {
    float altezza;
    int atteso;
  } aree[] = {{2.7e9f, 10}, {2.8e9f, 9}, {3.6e9f, 9}, {3.7e9f, 8}, {4.6e9f, 8}, {5e9f, 7}};
  s->impostaTipoInfisso(1);
  for (const auto& caso : aree) {
    s->misure = {{"", caso.altezza, ""}, {"", 1000, ""}};
    EXPECT_EQ(s->valoreRidottoPerArea(10), caso.atteso) << caso.altezza;
  }
}

TEST(Serramento, LegnoAlluminioDallaFamigliaDellaLista) {
  AmbienteCommessa a;
  TipoProva tipo;
  classInfisso* f = a.infisso(&tipo, 1);
  f->nomeLista = "alu";
  classSerramento* s = a.nuovo();
  EXPECT_FALSE(s->isLegnoAlluminio());  // no fixture type
  s->impostaTipoInfisso(1);
  EXPECT_FALSE(s->isLegnoAlluminio());  // no family of that name
  classDescrittoreLista famiglia;
  famiglia.nome = "alu";
  famiglia.legnoAlluminio = true;
  a.nodi->famiglie.push_back(famiglia);
  EXPECT_TRUE(s->isLegnoAlluminio());
  a.nodi->famiglie.back().legnoAlluminio = false;
  EXPECT_FALSE(s->isLegnoAlluminio());
}

TEST(Serramento, ConfrontoDelleClassi) {
  const struct {
    const char *a, *b;
    int tenuta;
  } tenuta[] = {{"E900", "E750", 1}, {"9A", "E750", 2}, {"4B", "4A", 1},  {"4A", "4B", 2},
                {"3A", "5A", 2},     {"5A", "3A", 1},   {"x", "npd", 1},  {"npd", "2A", 2},
                {"4A", "4A", 0},     {"E750", "9A", 1}, {"E750", "E900", 2}, {"E750", "E750x", 1},
                {"4C", "1A", 2},     {"1A", "E", 1},    {"A", "B", 2}};
  for (const auto& c : tenuta)
    EXPECT_EQ(confrontaClasseTenutaAcqua(c.a, c.b), c.tenuta) << c.a << " ~ " << c.b;

  const struct {
    const char *a, *b;
    int numerica;
  } numeriche[] = {{"3", "03", 0}, {"4", "npd", 1}, {"npd", "4", 2}, {"4", "4", 0},
                   {"5", "12", 2}, {"12", "5", 1}};
  for (const auto& c : numeriche)
    EXPECT_EQ(confrontaClasseNumerica(c.a, c.b), c.numerica) << c.a << " ~ " << c.b;
}
