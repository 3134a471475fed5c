#pragma once
// The field-source statements of the NF-e text export, per kind of note: the
// header over the notes under key 1, the items (:SEQUENCIAL_NOTA), the references
// and the extra-information rows (:SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF). The
// values come formatted as the import layout writes them.

#include <QString>
#include <QStringList>

namespace talvo::edoc {

// The statements of a kind: header (over the notes under key 1), items
// (:SEQUENCIAL_NOTA), references and instalments (:SEQUENCIAL_NOTA, :NFAT) and
// the extra-information rows (:SEQUENCIAL_NOTA, :CODIGO_EMPRESA, :TPNF).
struct ConsultasNFe {
    QStringList cabecalho;
    QStringList itens;
    QStringList referencias;
    QStringList titulos;
    QStringList informacao;
};

// The statements the window copies into Q_NF, Q_NFItem and Q_NF_Referenciadas for
// a kind; empty lists for a kind without statements of its own.
ConsultasNFe ConsultasPadraoNFe(const QString& tpnf);

// Q_infCpl: the union of the five texts, each active for some kinds through :TPNF.
QStringList ConsultaInfCplNFe();

// Kind "FE": Q_TotalNFP (:SEQUENCIAL_NOTA, :ID_PROPRIEDADE_RURAL,
// :ID_ORDEM_COMPRA_GADO; NFP_VALOR_TOTAL) and Q_NPR (:ID_ACERTO; one NPR per payment).
QStringList ConsultaTotalNFP();
QStringList ConsultaNPR();

} // namespace talvo::edoc
