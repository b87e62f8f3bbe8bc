/*
 * Keeps three parallel vectors in step: each added message pushes one entry to each, and clearing
 * empties all three.
 */
#include "common/gestoreMessaggi.h"

#include <utility>

gestoreMessaggi::gestoreMessaggi() { svuotaMessaggi(); }

void gestoreMessaggi::aggiungiMessaggio(std::string testo, std::string titolo, int tipo) {
  testi.push_back(std::move(testo));
  titoli.push_back(std::move(titolo));
  tipi.push_back(tipo);
}

void gestoreMessaggi::svuotaMessaggi() {
  testi.clear();
  titoli.clear();
  tipi.clear();
}
