#pragma once
// The plain controls of the job-order page and its card: a single-line text
// field with a tab stop and a label, each with its font and objectName.
#include <QLabel>
#include <QLineEdit>

#include "platform/gui/perditaFuoco.h"

// A field whose text is stored: a text pasted into it comes as one line.
inline QLineEdit* campoTesto(QWidget* genitore, const QFont& carattere, const char* nome) {
  auto* c = new QLineEdit(genitore);
  c->setObjectName(nome);
  c->setFont(carattere);
  c->setFocusPolicy(Qt::StrongFocus);
  piattaforma::unaRiga(c);
  return c;
}

inline QLabel* etichetta(QWidget* genitore, const QFont& carattere, const QString& testo, const char* nome,
                         Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* e = new QLabel(testo, genitore);
  e->setObjectName(nome);
  e->setFont(carattere);
  e->setAlignment(allineamento);
  return e;
}
