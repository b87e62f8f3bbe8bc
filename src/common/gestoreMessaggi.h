#pragma once
// The application's message queue: loaders, writers and commands queue what
// the user must see; the message window shows it in arrival order.
#include <string>
#include <vector>

class gestoreMessaggi {
 public:
  std::vector<std::string> testi;   // message texts, oldest first
  std::vector<std::string> titoli;  // captions, parallel to testi
  std::vector<int> tipi;            // 0 error, 1 warning, 2 information

  gestoreMessaggi();
  void aggiungiMessaggio(std::string testo, std::string titolo, int tipo);
  void svuotaMessaggi();
};
