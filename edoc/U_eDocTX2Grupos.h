#pragma once
// TX2 groups the NF-e and MDF-e writers call: item export with drawback, fuel origin,
// payment (YA/YB) and the MDF-e's CIOT, contracting parties and insurance. Each takes the
// rows its query gave and writes the group lines; the rows' last column is their key.

#include "edoc/U_eDocTX2.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace talvo::edoc {

// detExport per indirect-export row (nRE_I53, chNFe_I54, qExport_I55), each carrying the
// drawback number when there is one; without rows, a detExport with the drawback alone.
void gerarTagsExportacaoItem(QStringList& alvo, const std::vector<LinhaTX2>& exportacaoIndireta,
                             const QVariant& numeroDrawback);
// One LA18 per origin row (indImport_LA19, cUFOrig_LA20, pOrig_LA21).
void gerarTagsOrigemCombustivelItem(QStringList& alvo, const std::vector<LinhaTX2>& origens);

// TBAND_YA06 of a card brand (compared in upper case); "99" for any other.
QString bandeiraCartaoNFe(const QString& bandeira);

// What the payment group needs besides its rows.
struct ContextoPagamentoNFe {
    QDate vigencia;          // start of technical note 2020.006 for the note's model and environment
    QDate hoje;              // the station's date
    QDate dataServidor;
    QString ambiente;        // as shown; its letter goes to the queries
    bool notaSaida = true;   // TIPO_DOCUMENTO = 1
};

// gerarTagsPagamentoNFe over the rows of the card payments (when there are any) or of the
// note's payment forms, and the intermediary row. Returns empty when written; else the red
// log text of a payment code that is not valid yet (the caller puts the note back to typing
// and stops the send without writing anything).
QString gerarTagsPagamentoNFe(QStringList& alvo, bool cartao, const std::vector<LinhaTX2>& pagamentos,
                              const std::optional<LinhaTX2>& intermediador, const ContextoPagamentoNFe& c);
// "1" when the note's line indIntermed_B25c (any letter case) says 1.
QString intermediadorEnviado(const QStringList& alvo);

// The MDF-e groups. Insurance: each row and its registration numbers.
struct SeguroMDFe {
    LinhaTX2 seguro;
    std::vector<LinhaTX2> averbacoes;
};
void gerarTagsMDFeCIOT(QStringList& alvo, const std::vector<LinhaTX2>& ciots);
void gerarTagsMDFeContratante(QStringList& alvo, const std::vector<LinhaTX2>& contratantes);
void gerarTagsMDFeSeguro(QStringList& alvo, const std::vector<SeguroMDFe>& seguros);
// respSeg as the MDF-e wants it: the stored 4 is 1, 5 is 2, others unchanged.
QString responsavelSeguroMDFe(const QString& armazenado);

} // namespace talvo::edoc
