#pragma once
// The freight letter of a subcontracted driver's CT-e: the one-page report with its three
// copies (freight advance, driver, contract), the texts that depend on the letter's CIOT
// registration, the optional removal of the issuer header, the second copies of letters
// already printed, the emission records and the incoming notes that pay the letters.
// The window hands over the rows of its two letter queries; the database steps go
// through BancoCartaFrete.

#include "platform/report/BarCode.h"
#include "platform/report/DataSource.h"
#include "platform/report/Report.h"

#include <QImage>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {

// One letter as Q_CartaFrete and Q_CartaFreteImpressa give it, columns in upper case.
using LinhaCartaFrete = QVariantMap;

// The letter's number: the CT-e's series followed by its number, 13 digits with leading zeros.
QString numeroCartaFrete(const QString& serie, qint64 numeroDocumento);

// The balance the driver receives: the subcontracting total less every deduction the
// driver copy lists, "Outros" included.
double saldoReceberCartaFrete(const LinhaCartaFrete& linha);

class BancoCartaFrete {
public:
    virtual ~BancoCartaFrete() = default;
    // Whether the database user may record a second copy (Parametros_Usuario_2via).
    virtual bool usuarioPodeSegundaVia() = 0;
    // The carrier's retirar_cabecalho_carta_frete (0 when it has none).
    virtual int retirarCabecalhoCartaFrete(double sequencialTransportadora) = 0;
    // One row of qryImpressaocartaFrete, applied at once.
    virtual void registraEmissaoCartaFrete(double sequencialCartaFrete) = 0;
    virtual bool temNotaEntrada(double sequencialCartaFrete) = 0;
    virtual void gerarNotaEntradaCartaFrete(double idCte) = 0;
};

class BancoCartaFreteOracle : public BancoCartaFrete {
public:
    explicit BancoCartaFreteOracle(db::Database* banco = nullptr);
    bool usuarioPodeSegundaVia() override;
    int retirarCabecalhoCartaFrete(double sequencialTransportadora) override;
    void registraEmissaoCartaFrete(double sequencialCartaFrete) override;
    bool temNotaEntrada(double sequencialCartaFrete) override;
    void gerarNotaEntradaCartaFrete(double idCte) override;

private:
    db::Database* banco_;
};

// ppCartaFrete: A4, one letter per page, its three copies stacked.
class RelatorioCartaFrete {
public:
    RelatorioCartaFrete();
    RelatorioCartaFrete(const RelatorioCartaFrete&) = delete;
    RelatorioCartaFrete& operator=(const RelatorioCartaFrete&) = delete;

    report::Report ppCartaFrete;
    // The letters the report prints (the pipeline over DS_CartaFrete or dsCartaFreteImpressa).
    void carregar(const std::vector<LinhaCartaFrete>& linhas);
    const std::vector<LinhaCartaFrete>& linhasCarregadas() const { return linhas_; }
    // The company logo, loaded once per report by the detail band's event (none when it
    // cannot be read); the company's own by default.
    std::function<QImage()> logoEmpresa;
    void ppDetailBand7BeforePrint();
    // The carrier parameter of header removal, asked at print time.
    std::function<int()> retirarCabecalho;

    void ppCartaFreteBeforePrint();
    void verificaCabecalhoCartaFrete();
    void exibirCabecalhoCartaFrete(bool temCiot);
    // The "Sem Valor" marks of the three copies.
    void exibirSemValor(bool visivel);

private:
    void montar();
    LinhaCartaFrete linhaAtual() const;

    report::MemoryDataSource ppBDECartaFrete;
    std::vector<LinhaCartaFrete> linhas_;
    std::vector<report::Component*> cabecalho_;
    std::vector<std::unique_ptr<report::BandBarCode>> codigos_;
};

class CartaFrete {
public:
    CartaFrete(BancoCartaFrete& banco, RelatorioCartaFrete& relatorio);

    std::vector<LinhaCartaFrete> Q_CartaFrete;          // never printed
    std::vector<LinhaCartaFrete> Q_CartaFreteImpressa;  // already printed
    // emitente_id_entidade of the current CT-e (Q_CTeSelecionado).
    double emitenteIdEntidade = 0;

    // The second-copy question; returns the button and leaves the check box's state.
    std::function<int(const QString& texto, bool& rascunho)> confirmarReimpressao;
    // Sends the report to the printer without a dialog (true) or to the preview; false
    // when nothing reached the printer.
    std::function<bool(report::Report& relatorio, bool imprimir)> enviar;

    // The letters never printed: a real print records each one, a preview records none.
    void imprimeCartasNovas(bool p_imprimir);
    void reimprimeCartaFrete(bool p_imprimir);
    void registraEmissaoCartaFrete(double sequencialCartaFrete);
    void geraNotaEntradaCartaFrete();

private:
    bool imprimir(const std::vector<LinhaCartaFrete>& linhas, bool p_imprimir);

    BancoCartaFrete& banco_;
    RelatorioCartaFrete& relatorio_;
};

} // namespace talvo::edoc
