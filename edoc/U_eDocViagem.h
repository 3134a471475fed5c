#pragma once
// Trips of the document windows without widgets: the trip lists (by trip and by load
// list), the load list's trip, the undo of a trip CT-e's invoicing, the checks of the
// trip buttons, the freight letters' rows and the fuelling and stub-list reports. The
// manager-mode and the native window both run them.

#include "edoc/U_eDocCartaFrete.h"

#include "platform/report/DataSource.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::db {
class Database;
class Query;
}
namespace talvo::report {
class BandBarCode;
}

namespace talvo::edoc {

// Q_Viagem: the closed CT-e of the trips under key 14 issued by the trip's issuer.
QStringList sqlViagem();
// Q_ViagemCteNfe: the same columns for the CT-e whose trip orders point at the notes of
// the load list :sequencial_romaneio.
QStringList sqlViagemCteNfe();
// Q_VerificaFat_NFe_CTe: the trips of the load list's notes whose orders carry a CT-e.
QStringList sqlVerificaFatNFeCTe();
// The trip the load list was invoiced with; 0 when it was not invoiced with trip CT-e.
double viagemDoRomaneio(double sequencialRomaneio, db::Database* banco = nullptr);

// The undo of a trip CT-e's invoicing: by load list when the load list was invoiced with
// trip CT-e, else by trip.
QStringList blocoDesfazerFaturamentoCTe(bool faturadoPorRomaneio);
void desfazerFaturamentoCTe(double idViagem, double idCte, bool faturadoPorRomaneio, db::Database* banco = nullptr);

// The warning that keeps the trip observations closed for these selected CT-e (their
// status letters); empty when they may open.
QString verificaSelecaoObservacoesCTe(const QStringList& situacoes);

// A selected CT-e as the freight letters' split reads it.
struct CTeCartaFrete {
    double idCte = 0;
    QString numero;
    int formaEmissao = 1;
    QString situacao;
    bool impressa = false;
};
struct SelecaoCartaFrete {
    QStringList avisos;                // one warning per CT-e left out
    std::vector<double> novas;         // key 6: letters never printed
    std::vector<double> impressas;     // key 5: letters printed before
};
// A CT-e of normal form that is not authorised gets its warning and is left out.
SelecaoCartaFrete separarCartasFrete(const std::vector<CTeCartaFrete>& selecao);

// Q_CartaFrete (chave 6) and Q_CartaFreteImpressa (chave 5): the letters of the CT-e under
// key 1 and that key, but those of the own fleet; vehicles and notes filled per letter.
QStringList sqlCartaFrete();
std::vector<LinhaCartaFrete> lerCartasFrete(int chave, db::Database* banco = nullptr);

// Q_CTE_Viagem_Abastecimento: the fuelling orders of the trips of the CT-e under key 5.
QStringList sqlViagemAbastecimento();
std::vector<QVariantMap> lerLinhas(const QStringList& sql, db::Database* banco = nullptr);

// Q_CTE_Viagem_Abastecimento of the native window: one row per open fuelling order
// (neither cancelled nor billed by an incoming note) of the trips with an electronic CT-e
// under key 5, with the trip's issuer, the station, the vehicle and its fuel, the trip's
// first driver and the quantity as printed.
QStringList sqlOrdensAbastecimento();

// ppRViagemAbastecimento: one voucher per fuelling order. The manager window prints its
// vouchers two to an A4 page; the native window its orders one to a half-A4 page.
class RelatorioAbastecimento {
public:
    enum class Formato { Vales, Ordens };
    RelatorioAbastecimento();
    explicit RelatorioAbastecimento(Formato formato);
    RelatorioAbastecimento(const RelatorioAbastecimento&) = delete;
    RelatorioAbastecimento& operator=(const RelatorioAbastecimento&) = delete;

    report::Report ppRViagemAbastecimento;
    void carregar(const std::vector<QVariantMap>& linhas);
    // The company logo; read once per run, a failure prints none.
    std::function<QImage()> logoEmpresa;
    void ppRViagemAbastecimentoBeforePrint();
    void ppDetailBand12BeforePrint();

private:
    void montarVales();
    void montarOrdens();
    Formato formato_;
    report::MemoryDataSource dados_;
    std::vector<QVariantMap> linhas_;
    bool logoCarregado_ = false;
};

// Q_Canhotos: one stub per note under key 13.
QStringList sqlCanhotos();

// ppCanhotos: the stub list, one stub per note.
class RelatorioCanhotos {
public:
    RelatorioCanhotos();
    ~RelatorioCanhotos();
    RelatorioCanhotos(const RelatorioCanhotos&) = delete;
    RelatorioCanhotos& operator=(const RelatorioCanhotos&) = delete;

    report::Report ppCanhotos;
    void carregar(const std::vector<QVariantMap>& linhas);
    // The company logo of the page header; read once per run.
    std::function<QImage()> logoEmpresa;

private:
    report::MemoryDataSource dados_;
    std::unique_ptr<report::BandBarCode> codBarra_;
    bool logoCarregado_ = false;
};

// One block of a note's delivery receipt: items inicio..fim (1-based) of the note.
struct BlocoComprovante {
    double idNotaFiscal = 0;
    int quebra = 0;
    int quebraFinal = 0;
    int inicio = 0;
    int fim = 0;
    bool operator==(const BlocoComprovante&) const = default;
};
// Q_ComprovanteQuebra for one note: its items in blocks of `linhas`; the last block is the
// one the note's items fill in thirteens.
std::vector<BlocoComprovante> quebrasComprovante(double idNotaFiscal, int itens, int linhas);
// The blocks of the notes under key 1, by note.
std::vector<BlocoComprovante> lerQuebrasComprovante(int linhas, db::Database* banco = nullptr);
// Q_Comprovante (:ID_NOTA_FISCAL, :INICIO, :FIM), Q_ComprovanteTitulos and Q_ComprovanteTotal
// (:ID_NOTA_FISCAL).
QStringList sqlComprovante();
QStringList sqlComprovanteTitulos();
QStringList sqlComprovanteTotal();
// Q_ComprovanteRastreabilidade: the batches of the orders under key 13.
QStringList sqlComprovanteRastreabilidade();

// ppComprovante: one page per block holding two copies of it ("1a. Via", "2a. Via"): the
// items, and on a note's last block its totals and the payment receipt; other blocks end
// with the continuation dots.
class RelatorioComprovante {
public:
    RelatorioComprovante();
    RelatorioComprovante(const RelatorioComprovante&) = delete;
    RelatorioComprovante& operator=(const RelatorioComprovante&) = delete;

    report::Report ppComprovante;
    // The sales parameter IMPRIME_RECIBO_PGTO_ENTREGA: the payment receipt text under the totals.
    bool imprimeReciboPagamento = false;
    // Reads each block's items, titles and totals; each block's order goes under key 13,
    // whose batches the traceability page lists.
    void carregar(const std::vector<BlocoComprovante>& blocos, db::Database* banco = nullptr);
    // The company logo of the traceability page; read once per run.
    std::function<QImage()> logoEmpresa;

private:
    report::MemoryDataSource dados_;
    report::MemoryDataSource rastreabilidade_;
    std::vector<QVariantMap> linhas_;
    bool logoCarregado_ = false;
    bool reciboNaLinha_ = false;    // the copy just printed carries the payment receipt
};

// A selected note as the delivery receipts' check reads it.
struct NotaComprovante {
    QString numero;
    int formaEmissao = 1;
    QString situacao;
    bool semValidadeFiscal = false;    // its order category makes documents without fiscal value
    double idNotaFiscal = 0;
};
// The selected notes (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, FORMA_EMISSAO, SITUACAO), walked from
// the first row.
std::vector<NotaComprovante> lerNotasComprovante(db::Query& selecao);
// The warning that prints no receipt for this selection; empty when they may print.
QString verificaNotasComprovante(const std::vector<NotaComprovante>& notas);
// IMPRIME_RECIBO_PGTO_ENTREGA of an open sales-parameters query is 1.
bool imprimeReciboPagamento(db::Query* parametrosVendas);
// Q_Canhotos over the notes of `selecao` (from its first row), put under key 13.
std::vector<QVariantMap> lerCanhotos(db::Query& selecao);
// gera_doc_sem_validade_fiscal of the order category of the note's outgoing note (0 without).
int geraDocSemValidadeFiscal(double idNotaFiscal, db::Database* banco = nullptr);

} // namespace talvo::edoc
