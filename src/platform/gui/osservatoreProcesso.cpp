#include "platform/gui/osservatoreProcesso.h"

#include <QSocketNotifier>
#include <utility>

namespace piattaforma {

OsservatoreProcesso* OsservatoreProcesso::osserva(ProcessoOsservato processo, QObject* padre,
                                                   std::function<void(bool fallito)> alTermine) {
  if (!processo.avviato()) {
    alTermine(true);
    return nullptr;
  }
  return new OsservatoreProcesso(std::move(processo), padre, std::move(alTermine));
}

OsservatoreProcesso::OsservatoreProcesso(ProcessoOsservato processo, QObject* padre,
                                         std::function<void(bool)> alTermine)
    : QObject(padre), processo_(std::move(processo)), alTermine_(std::move(alTermine)) {
  setObjectName("osservatoreProcesso");
  notifica_ = new QSocketNotifier(static_cast<qintptr>(processo_.canale()), QSocketNotifier::Read, this);
  connect(notifica_, &QSocketNotifier::activated, this, [this] { concludi(); });
}

OsservatoreProcesso::~OsservatoreProcesso() {
  // The notifier goes before the channel it watches is closed (by the
  // member's destructor, when the end never came).
  delete notifica_;
}

void OsservatoreProcesso::concludi() {
  // Silenced before its channel is closed; it goes with the watcher.
  notifica_->setEnabled(false);
  const bool fallito = processo_.leggiFallimento();
  // The call back may open message boxes, whose event loops must not find
  // this watcher again: it is done before, and deleted once the loop it runs
  // in takes control back.
  auto alTermine = std::move(alTermine_);
  deleteLater();
  alTermine(fallito);
}

}  // namespace piattaforma
