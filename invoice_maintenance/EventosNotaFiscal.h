#pragma once
// What the NF-e event window decides without a window: the manager's event lines read
// into events, and the events stored once each for an invoice.

#include "edoc/U_EventosNFe.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace talvo::invoice_maintenance {

struct EventoManager {
    double handle = 0;
    QDate data;
    QString tipo;
    QString protocolo;
    QString situacao;
    QString motivo;
    QString xml;
};

// The parts of one line as the platform's string extraction splits it: at the separator
// and at line breaks, empty parts dropped, text between double or single quotes kept whole.
QStringList ExtraiPartes(const QString& linha, QChar separador);

// Lines 1, 3, 5 ... of the manager's reply, one event each (the others are skipped). A line
// with fewer than seven parts, a handle that is not a number or a date that is not one
// raises std::runtime_error.
std::vector<EventoManager> LerEventosManager(const QStringList& linhas, QChar separador);

// Inserts the events the invoice has not stored yet (by handle, by protocol for the kit's);
// returns how many were inserted.
int GravaEventosManager(double idNotaFiscal, const std::vector<EventoManager>& eventos);
int GravaEventosKit(double idNotaFiscal, const edoc::TRetEventos& eventos);

// The characters a file name may carry: letters, digits, blank, "-", "_" and "."; the
// others become "_".
QString NomeArquivoSeguro(const QString& texto);

} // namespace talvo::invoice_maintenance
