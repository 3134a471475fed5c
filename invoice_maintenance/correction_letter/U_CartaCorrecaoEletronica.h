#pragma once
// TF_CartaCorrecaoEletronica: the correction letters (CC-e) of one authorised NF-e, sent
// through the document manager: a new letter is typed and sent from the text-entry window,
// recorded once the authority registered it and e-mailed to the recipient; a letter is
// e-mailed again or previewed as the manager's PDF. TF_CartaCorrecaoEletronicaComponente
// does the same through the NF-e kit.

#include "edoc/U_EventosNFe.h"
#include "framework/C_EntryGrid5.h"
#include "invoice_maintenance/correction_letter/RegrasCartaCorrecao.h"
#include "invoice_maintenance/Componentes.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Colors.h"

#include <QLabel>

#include <memory>

namespace talvo::invoice_maintenance {

class TF_CartaCorrecaoEletronicaDetalhe;

class TF_CartaCorrecaoEletronica : public framework::TF_EntryGrid5, public edoc::IImplementsCCe {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronica(QWidget* parent = nullptr);
    ~TF_CartaCorrecaoEletronica() override;

    db::Query* Q_NFe;
    db::Query* Q_Parametros;
    db::Query* Q_DadosEmail;
    db::Query* Q_UsuarioPreferencias;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* B_ReenviarEmail;
    dataaware::TSpeedButton* B_Preview;
    QLabel* lblNota;
    QLabel* lblCodigo;
    QLabel* lblData;

    qint16 idEvento = 0;
    QString ServerURL;
    QString Delimitador;

    // IImplementsCCe
    void gerenciarCCE(qint32 id_nota_fiscal, qint16& qtdeCCe) override;
    void enviarCCE(QObject* Sender) override;
    void enviarCCE(double idCTeCCe, QString& vMensagem, bool& vErro) override;
    void EnviarXMLCCeDestinatario(bool reenviandoEmail) override;
    void SetParametroMensageiro(const QString& vparam) override;

    QString getcStat() const { return cStat_; }
    bool getcStatusEmail() const { return statusEmail_; }
    void exibirLog(const QString& texto, ui::TColor cor);

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_ReenviarEmailClick(QObject* Sender);
    virtual void B_PreviewClick(QObject* Sender);
    void B_PrintClick(QObject* Sender) override;
    void AtivaBotoes();

    // The print dialog's requests: the letter on a printer of the manager (empty: its
    // default), or its PDF fetched into the user's temporary folder.
    void ImprimeNoGerenciador(const QString& impressora);
    QString PdfDaCarta();

protected:
    // The transports: the consultation's and the transmission's outcome in the fields below.
    virtual void consultar();
    virtual void transmitir(const QString& correcao);
    virtual QString comparacaoAutorizada() const { return QStringLiteral("AUTORIZADA"); }
    virtual void enviaEmail(const QString& email);
    // What the kit's window does after the manager's steps of a new letter.
    virtual void aposNovaCarta() {}
    void setarParametrosCookie();
    QString requisita(const QString& metodo, const QString& caminho, const QByteArray& corpo = {});
    double idNota() const;
    QString textoDigitado() const;
    QString chave() const;
    TF_CartaCorrecaoEletronicaDetalhe* detalhe() const;

    QString status_;
    QString motivo_;
    QString protocolo_;
    QString mensagem_;
    QString xmlCarta_;
    QString cStat_;
    bool statusEmail_ = false;
    // The number the authority asked to raise after a duplicate; the next send uses at least it.
    int eventoMinimo_ = 0;

private:
    std::unique_ptr<net::HttpClient> IdHTTP1;
    QString cookie_;
};

extern TF_CartaCorrecaoEletronica* F_CartaCorrecaoEletronica;

class TF_CartaCorrecaoEletronicaComponente : public TF_CartaCorrecaoEletronica {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaComponente(QWidget* parent = nullptr);
    ~TF_CartaCorrecaoEletronicaComponente() override;

    db::Query* Q_EmailEmpresa;
    std::unique_ptr<fiscalkit::KitNFe> spdNFe;
    QString v_mensageiro;
    // Where the kit's settings file is read from (the program's folder).
    QString PastaConfiguracao = PastaConfiguracaoKit();

    void SetParametroMensageiro(const QString& vparam) override { v_mensageiro = vparam; }
    void FormShow(QObject* Sender) override;
    void B_PreviewClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;

protected:
    void consultar() override;
    void transmitir(const QString& correcao) override;
    QString comparacaoAutorizada() const override { return QStringLiteral("Autorizada"); }
    void enviaEmail(const QString& email) override;
    void aposNovaCarta() override;

private:
    QString descricaoSituacao(const QString& letra);
    // The current letter's XML and PDF in the user's temporary folder; refused for a letter
    // recorded without its XML.
    QString arquivoXmlCarta();
};

extern TF_CartaCorrecaoEletronicaComponente* F_CartaCorrecaoEletronicaComponente;

// The list's correction-letter window for the company's messenger mode ("M": the manager).
qint16 GerenciaCartasCorrecao(const QString& mensageiro, qint32 id_nota_fiscal);

} // namespace talvo::invoice_maintenance
