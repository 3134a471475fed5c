#pragma once
// Calling a print routine chosen by name in the database. The name selects one of
// this library's own exports; nothing else is ever called.

#include "platform/plugin/ExportTable.h"

#include <QString>
#include <stdexcept>

namespace talvo::frame {

// Raised when the configured routine is empty, missing or of the wrong kind; each
// calling window answers it with its own message.
class ErroCarregandoDll : public std::runtime_error {
public:
    ErroCarregandoDll()
        : std::runtime_error("erro tratado")
    {
    }
};

// Finds the export of exactly this name (case-sensitive, in the system's 8-bit code
// page) among the library's own exports. An empty name, a name not exported, or an
// export taking other arguments than `kind` raises ErroCarregandoDll: a routine of
// another family would be called with arguments it cannot read.
void* RotinaImpressao(const QString& name, plugin::ExportKind kind);

// Where the names come from. A configuration family: its column of TALVO.CONFIG_TALVO
// as text (Null gives empty text), trimmed at both ends. Bank slips: the bank's
// PROCEDURE_IMPRIME_BOLETO as stored, not trimmed; empty when the bank has no row.
QString NomeRotinaConfigurada(const QString& colunaConfiguracao);
QString NomeRotinaBoleto(double codigoBanco);

// The dispatch itself: looks the routine up and calls it with the family's arguments.
void ExecutaImpressaoA(const QString& name, void* formVariable);
void ExecutaImpressaoB(const QString& name, void* owner, void* printer);
void ExecutaImpressaoC(const QString& name, void* datasetVariable, void* printerVariable);

} // namespace talvo::frame
