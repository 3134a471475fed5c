#pragma once
// The traceability export of a load: for each order of customers taking part in the
// SafeTrace programme, the XML tying each box to the carcasses it was deboned from, stored
// per load and per order and sent through the service's own library; a failed send marks
// the load pending and queues an e-mail to the company's contact.

#include <QColor>
#include <QString>

class QTextEdit;

namespace talvo::integrations {

// Builds, stores (when `grava`) and sends the XML of the qualifying orders of romaneio
// `romaneio`. Raises on a missing parameter and, after marking the load 'P' and queuing
// the notification, on any failure: "Falha no envio do XML. Erro: <text>".
void EnviarIntegracaoSafeTrace(bool grava, double empresa, double romaneio);

// One line of the document windows' log: in `cor`, bold unless black.
void ExibirLogSafeTrace(QTextEdit* log, const QString& texto, const QColor& cor);

// The weight of a box as the service reads it: point decimal, comma groups, three places.
QString PesoSafeTrace(double peso);

} // namespace talvo::integrations
