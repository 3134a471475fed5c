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

// The document families printed through a configured routine, and how the calling
// windows answer ErroCarregandoDll for each of them.
enum class FamiliaImpressao { NotaSaida, Duplicata, Ctrc, CertificadoSanitario, GuiaTransito, Boleto };

struct MensagemImpressao {
    QString texto;
    QString titulo; // empty: the message box's own caption for its icon
    bool aviso;     // warning icon; else the error icon
};

// The configuration column that names the family's routine (empty for bank slips,
// whose name is the bank's).
QString ColunaRotinaImpressao(FamiliaImpressao familia);
const MensagemImpressao& MensagemErroImpressao(FamiliaImpressao familia);
// Shows the family's message (OK button).
void MostraErroImpressao(FamiliaImpressao familia);

// The whole dispatch of a configured family of kind A: the name from the family's
// column, the call, and ErroCarregandoDll answered with the family's message. Any other
// error (the layout's own, or its silent abort) leaves to the caller. True when the
// routine ran.
bool ImprimeRotinaConfigurada(FamiliaImpressao familia, void* formVariable);
// The same for a bank's slips, with the bank's routine.
bool ImprimeBoletosBanco(double codigoBanco, void* datasetVariable, void* printerVariable);

// The dispatch itself: looks the routine up and calls it with the family's arguments.
void ExecutaImpressaoA(const QString& name, void* formVariable);
void ExecutaImpressaoB(const QString& name, void* owner, void* printer);
void ExecutaImpressaoC(const QString& name, void* datasetVariable, void* printerVariable);

} // namespace talvo::frame
