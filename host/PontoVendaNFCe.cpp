/*
 * Runs a demonstration point of sale on which coupons are sent, queried, cancelled, printed and
 * otherwise handled through the e-document code. The buttons pass their work to executar(), which
 * catches errors, records the tape and reloads the coupon list. nucleo() picks the manager or the
 * native implementation at the moment of the call, and both work on the dialog's own connection,
 * pdv_. The coupon box is shared state: cupom() and chave() read the chosen coupon's number and
 * access key from it, and carregarCupons() refills it for the chosen terminal.
 */
#include "host/PontoVendaNFCe.h"

#include "edoc/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Cupom.h"
#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::host {

namespace {
constexpr int TerminalDemo = 49;
}

// The order matters: first the controls, then the tape, the connection and the document manager
// that use them, then the first load, and the signal connections last. Filling the boxes during
// construction therefore starts no reload.
TF_PontoVenda_NFCe::TF_PontoVenda_NFCe(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TF_PontoVenda_NFCe"));
    setWindowTitle(QStringLiteral("Ponto de Venda - NFC-e (terminal de demonstração)"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Janela:"), this));
    ComboJanela = new QComboBox(this);
    ComboJanela->setObjectName(QStringLiteral("ComboJanela"));
    // nucleo() goes by position: the first item is the manager and the other the native window, so
    // the order of these texts must match it.
    ComboJanela->addItems({QStringLiteral("Gerenciador"), QStringLiteral("Nativa")});
    topo->addWidget(ComboJanela);
    topo->addWidget(new QLabel(QStringLiteral("Terminal:"), this));
    ComboTerminal = new QComboBox(this);
    ComboTerminal->setObjectName(QStringLiteral("ComboTerminal"));
    // The NFC-e terminal, the SAT terminal and the SAT terminal without its signature.
    ComboTerminal->addItem(QStringLiteral("49 - NFC-e"), TerminalDemo);
    ComboTerminal->addItem(QStringLiteral("8401 - SAT"), 8401);
    ComboTerminal->addItem(QStringLiteral("8402 - SAT sem assinatura"), 8402);
    topo->addWidget(ComboTerminal);
    topo->addWidget(new QLabel(QStringLiteral("Cupom:"), this));
    ComboCupom = new QComboBox(this);
    ComboCupom->setObjectName(QStringLiteral("ComboCupom"));
    ComboCupom->setMinimumWidth(380);
    topo->addWidget(ComboCupom);
    topo->addWidget(new QLabel(QStringLiteral("Emissão:"), this));
    ComboFormaEmissao = new QComboBox(this);
    ComboFormaEmissao->setObjectName(QStringLiteral("ComboFormaEmissao"));
    // The form of issue also goes by position: index 1 gives code 9 with its contingency reason,
    // and the first item gives the normal form.
    ComboFormaEmissao->addItems({QStringLiteral("1 - Normal"), QStringLiteral("9 - Contingência Offline")});
    topo->addWidget(ComboFormaEmissao);
    LabelSituacao = new QLabel(this);
    LabelSituacao->setObjectName(QStringLiteral("LabelSituacao"));
    topo->addWidget(LabelSituacao, 1);
    layout->addLayout(topo);

    auto* botoes = new QGridLayout;
    // Takes the member by reference, so a single call creates the button, stores it in its field,
    // names it and places it in the grid. The capture by reference holds because the helper is
    // used only within the constructor.
    auto botao = [&](QPushButton*& b, const char* nome, const QString& texto, int linha, int coluna) {
        b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b, linha, coluna);
    };
    botao(B_Enviar, "B_Enviar", QStringLiteral("&Enviar"), 0, 0);
    botao(B_Reenviar, "B_Reenviar", QStringLiteral("&Reenviar"), 0, 1);
    botao(B_Consultar, "B_Consultar", QStringLiteral("&Consultar"), 0, 2);
    botao(B_Resolver, "B_Resolver", QStringLiteral("Re&solver"), 0, 3);
    botao(B_Descartar, "B_Descartar", QStringLiteral("&Descartar"), 0, 4);
    botao(B_Imprimir, "B_Imprimir", QStringLiteral("&Imprimir"), 1, 0);
    botao(B_Visualizar, "B_Visualizar", QStringLiteral("&Visualizar"), 1, 1);
    botao(B_Email, "B_Email", QStringLiteral("E-&mail"), 1, 2);
    botao(B_XML, "B_XML", QStringLiteral("&XML"), 1, 3);
    botao(B_Cancelar, "B_Cancelar", QStringLiteral("Cance&lar"), 1, 4);
    EditJustificativa = new QLineEdit(QStringLiteral("Cancelamento solicitado pelo cliente no caixa"), this);
    EditJustificativa->setObjectName(QStringLiteral("EditJustificativa"));
    // Spans all five columns. The one text serves as the reason for cancelling an NFC-e, for
    // cancelling a CF-e and for voiding a range of numbers.
    botoes->addWidget(EditJustificativa, 2, 0, 1, 5);
    botao(B_EnviarCFe, "B_EnviarCFe", QStringLiteral("Enviar C&F-e SAT"), 3, 0);
    botao(B_ReenviarCFe, "B_ReenviarCFe", QStringLiteral("Reenviar CF-e SA&T"), 3, 1);
    botao(B_CancelarCFe, "B_CancelarCFe", QStringLiteral("Cancelar CF-e SAT"), 3, 2);
    botao(B_Inutilizar, "B_Inutilizar", QStringLiteral("I&nutilizar"), 3, 3);
    auto* faixa = new QHBoxLayout;
    EditSerie = new QLineEdit(QStringLiteral("1"), this);
    EditSerie->setObjectName(QStringLiteral("EditSerie"));
    EditNotaIni = new QLineEdit(QStringLiteral("4950"), this);
    EditNotaIni->setObjectName(QStringLiteral("EditNotaIni"));
    EditNotaFin = new QLineEdit(QStringLiteral("4951"), this);
    EditNotaFin->setObjectName(QStringLiteral("EditNotaFin"));
    for (QLineEdit* e : {EditSerie, EditNotaIni, EditNotaFin})
        faixa->addWidget(e);
    botoes->addLayout(faixa, 3, 4);
    layout->addLayout(botoes);

    mmFita = new dataaware::TRichEdit(this);
    mmFita->setObjectName(QStringLiteral("mmFita"));
    mmFita->SetReadOnly(true);
    layout->addWidget(mmFita, 1);
    // Wraps the text box as the tape that the operations write to, so mmFita has to exist first.
    fita_ = std::make_unique<edoc::FitaRichEdit>(*mmFita);

    // The point of sale's own connection to the same database.
    pdv_ = std::make_unique<db::Database>();
    pdv_->SetDatabaseName(QStringLiteral("PDV_NFCe"));
    // Copies the parameters of the frame's database, which must therefore be set before this
    // dialog is created.
    pdv_->Params() = frame::Data_Base().Params();
    pdv_->Open();
    // The document-manager window, hidden, on the point of sale's connection.
    edoc_ = std::make_unique<edoc::TF_eDoc>();
    // The connection is handed over before prepararTerminal() makes the first call on the manager.
    edoc_->setarConexaoPDV(pdv_.get());
    edoc_->nfce().lblAmbiente = QStringLiteral("Homologação");
    carregarCupons();
    prepararTerminal();

    // Reads the box when it is called, not here. The handlers call it inside the operation, so the
    // form chosen at the time of the click counts.
    auto forma = [this] {
        edoc::TFormaEmissao f;
        if (ComboFormaEmissao->currentIndex() == 1) {
            f.codigo = 9;
            f.descricao = QStringLiteral("Contingencia Offline");
            f.MotivoContingencia = QStringLiteral("Sem conexão com a internet");
        } else {
            f.descricao = QStringLiteral("Normal");
        }
        return f;
    };
    // Choosing a coupon rereads the list, which keeps the choice and brings its status label up to
    // date.
    connect(ComboCupom, &QComboBox::currentIndexChanged, this, [this] { carregarCupons(); });
    // The other implementation may not have been given the current terminal yet, so each switch
    // passes it the parameters again.
    connect(ComboJanela, &QComboBox::currentIndexChanged, this, [this] { prepararTerminal(); });
    connect(ComboTerminal, &QComboBox::currentIndexChanged, this, [this] {
        // Empties the box so that the coupon chosen for the old terminal is not searched for in
        // the new terminal's list, which starts at its first coupon.
        ComboCupom->clear();
        carregarCupons();
        prepararTerminal();
    });
    // forma is a local of the constructor, so both lambdas hold a copy of it; a reference would
    // dangle by the time of the click.
    connect(B_EnviarCFe, &QPushButton::clicked, this, [=, this] {
        executar([=, this] { nucleo().EnviarCFeSAT(cupom(), fita_.get(), forma(), edoc::TTipoEnvioNFCe::TeCFE); });
    });
    connect(B_ReenviarCFe, &QPushButton::clicked, this, [=, this] {
        executar([=, this] { nucleo().ReenviarCFe(cupom(), fita_.get(), forma(), QStringLiteral("CAIXA"), edoc::TTipoEnvioNFCe::TeCFE); });
    });
    connect(B_CancelarCFe, &QPushButton::clicked, this, [this] {
        executar([this] {
            nucleo().CancelarCFe(cupom(), chave(), EditJustificativa->text(), fita_.get(), QStringLiteral("CAIXA"),
                               edoc::TTipoEnvioNFCe::TeCFE);
        });
    });
    connect(B_Inutilizar, &QPushButton::clicked, this, [this] {
        executar([this] {
            // Works on the series and number range typed in, not on the chosen coupon. It is not
            // given the tape, so its result is written to it here.
            const edoc::TRetornoManager r = nucleo().InutilizarNFCe(EditSerie->text(), EditNotaIni->text(), EditNotaFin->text(),
                                                                  EditJustificativa->text(), false, edoc::TTipoEnvioNFCe::teNFCE);
            // 102: the range is voided.
            mmFita->AddLine(QStringLiteral("   ") + r.codigoRetorno + QStringLiteral(" ") + r.descricaoRetorno,
                            r.codigoRetorno == QLatin1String("102") ? ui::clGreen : ui::clRed, true);
        });
    });
    connect(B_Enviar, &QPushButton::clicked, this, [=, this] {
        executar([=, this] { nucleo().EnviarNFCe(cupom(), fita_.get(), forma(), edoc::TTipoEnvioNFCe::teNFCE); });
    });
    connect(B_Reenviar, &QPushButton::clicked, this, [=, this] {
        executar([=, this] {
            nucleo().ReenviarNFCe(cupom(), fita_.get(), forma(), QStringLiteral("CAIXA"), edoc::TTipoEnvioNFCe::teNFCE, 0);
        });
    });
    connect(B_Consultar, &QPushButton::clicked, this,
            [this] { executar([this] { nucleo().ConsultarNFCe(cupom(), chave(), fita_.get(), edoc::TTipoEnvioNFCe::teNFCE); }); });
    connect(B_Resolver, &QPushButton::clicked, this,
            [this] { executar([this] { nucleo().ResolverNFCe(cupom(), chave(), fita_.get(), edoc::TTipoEnvioNFCe::teNFCE); }); });
    connect(B_Descartar, &QPushButton::clicked, this,
            [this] { executar([this] { nucleo().DescartarNFCe(cupom(), chave(), fita_.get(), edoc::TTipoEnvioNFCe::teNFCE); }); });
    connect(B_Imprimir, &QPushButton::clicked, this, [this] { executar([this] { nucleo().ImprimirNFCe(chave(), fita_.get()); }); });
    connect(B_Visualizar, &QPushButton::clicked, this, [this] { executar([this] { nucleo().PreviewNFCe(chave(), fita_.get()); }); });
    connect(B_Email, &QPushButton::clicked, this, [this] {
        executar([this] {
            db::Query q;
            q.SetDatabase(pdv_.get());
            q.SQL().setLines({QStringLiteral("SELECT EMAIL FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = :ID")});
            // Bound as a floating-point number because cupom() carries the identifier as a double.
            // If no row is found, an empty address is passed on, and the decision about it is left
            // to EnviarEmailNFCe().
            q.ParamByName(QStringLiteral("ID"))->SetAsFloat(cupom());
            q.Open();
            nucleo().EnviarEmailNFCe(cupom(), q.IsEmpty() ? QString() : q.Fields()[0]->AsString().trimmed(), chave(), fita_.get(),
                                   edoc::TTipoEnvioNFCe::teNFCE);
        });
    });
    connect(B_Cancelar, &QPushButton::clicked, this, [this] {
        executar([this] {
            nucleo().CancelarNFCe(cupom(), chave(), EditJustificativa->text(), fita_.get(), QStringLiteral("CAIXA"),
                                edoc::TTipoEnvioNFCe::teNFCE);
        });
    });
    connect(B_XML, &QPushButton::clicked, this,
            [this] { executar([this] { nucleo().RecuperarXMLNFCe(chave(), fita_.get(), cupom(), edoc::TTipoEnvioNFCe::teNFCE); }); });
}

// Both document windows were given a plain pointer to pdv_, so they must go before the connection
// is closed. nativo_ may be null if the native window was never chosen, and resetting it then does
// nothing.
TF_PontoVenda_NFCe::~TF_PontoVenda_NFCe()
{
    edoc_.reset();
    nativo_.reset();
    if (pdv_ && pdv_->Connected())
        pdv_->Close();
}

// The manager is made in the constructor, but the native window only on first use, and it is then
// kept for later calls. It gets the connection and the environment label before it is returned.
// The choice is read anew each time, so callers should not hold on to the reference across a
// change of the box.
edoc::NFCeEdoc& TF_PontoVenda_NFCe::nucleo()
{
    if (ComboJanela->currentIndex() == 0)
        return edoc_->nfce();
    if (!nativo_) {
        // Hidden as the manager-mode one, on the same connection.
        nativo_ = std::make_unique<edoc::TF_eDoc_Nativo>();
        nativo_->setarConexaoPDV(pdv_.get());
        nativo_->cupons().lblAmbiente = QStringLiteral("Homologação");
    }
    return nativo_->cupons();
}

// Gives 0 when no coupon is selected, for example when the terminal has none, because an invalid
// QVariant converts to 0.
double TF_PontoVenda_NFCe::cupom() const
{
    return ComboCupom->currentData().toDouble();
}

int TF_PontoVenda_NFCe::terminal() const
{
    return ComboTerminal->currentData().toInt();
}

// An error goes to the tape in red instead of leaving the function, so the dialog still opens, and
// another terminal can be chosen, when one terminal's parameters are refused.
void TF_PontoVenda_NFCe::prepararTerminal()
{
    try {
        nucleo().setarParametrosEDocNFCe(1, edoc::TTipoConexao::tcDBE, terminal(), edoc::TOrigemEnvio_Log::oePDV);
    } catch (const std::exception& e) {
        mmFita->AddLine(QString::fromUtf8(e.what()), ui::clRed, true);
    }
}

// The access key sits in a second role beside the identifier, which uses the box's default data
// role. With no coupon selected it is an empty string.
QString TF_PontoVenda_NFCe::chave() const
{
    return ComboCupom->currentData(Qt::UserRole + 1).toString();
}

void TF_PontoVenda_NFCe::carregarCupons()
{
    // Remembers the chosen coupon by its identifier, because its position can change with the
    // reload; 0 stands for no earlier choice.
    const double atual = ComboCupom->count() ? cupom() : 0;
    db::Query q;
    q.SetDatabase(pdv_.get());
    q.SQL().setLines({QStringLiteral("SELECT C.ID_CUPOM, C.NUMERO_CUPOM, C.SITUACAO, C.CHAVE_ACESSO,"),
                      QStringLiteral("       SUBSTR(TALVO_PDV.DESCRICAO_SITUACAO(C.SITUACAO), 1, 40) DESCRICAO"),
                      QStringLiteral("  FROM TALVO_PDV.CUPOM C"),
                      QStringLiteral(" WHERE C.SEQUENCIAL_PDV = :PDV"),
                      QStringLiteral(" ORDER BY C.ID_CUPOM")});
    q.ParamByName(QStringLiteral("PDV"))->SetAsInteger(terminal());
    q.Open();
    // Changing the box would otherwise emit currentIndexChanged and call this function again from
    // within itself. It comes after the query has been opened, so if that throws, the old list is
    // still there.
    const QSignalBlocker bloqueio(ComboCupom);
    ComboCupom->clear();
    for (; !q.Eof(); q.Next()) {
        const QString situacao = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
        const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO"))->AsString();
        ComboCupom->addItem(QStringLiteral("%1 - cupom %2 - %3").arg(q.FieldByName(QStringLiteral("ID_CUPOM"))->AsString(),
                                                                    q.FieldByName(QStringLiteral("NUMERO_CUPOM"))->AsString(),
                                                                    descricao.isEmpty() ? situacao : situacao + u' ' + descricao),
                            q.FieldByName(QStringLiteral("ID_CUPOM"))->AsFloat());
        ComboCupom->setItemData(ComboCupom->count() - 1, q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(), Qt::UserRole + 1);
    }
    // A coupon no longer in the list gives -1, and the first one is then chosen. On an empty box
    // Qt turns index 0 into no selection.
    const int i = ComboCupom->findData(atual);
    ComboCupom->setCurrentIndex(i >= 0 ? i : 0);
    // Takes everything from the third part on: "12 - cupom 345 - X Y" gives "X Y", and a
    // description that itself contains " - " stays whole. The signals are blocked here, so the
    // label has to be set directly.
    LabelSituacao->setText(ComboCupom->currentText().section(QStringLiteral(" - "), 2));
}

// Wraps the button operations so that no std::exception from one reaches Qt's event loop; its text
// goes to the tape instead. The tape is recorded after a failure too, so the error line is part of
// what is handed over. The reload comes last, since the operation may have changed the coupon's
// status or key.
void TF_PontoVenda_NFCe::executar(const std::function<void()>& operacao)
{
    try {
        operacao();
    } catch (const ui::SilentAbort&) {
        // The operation has shown its box and logged its line.
    } catch (const std::exception& e) {
        mmFita->AddLine(QStringLiteral("   ") + QString::fromUtf8(e.what()), ui::clRed, true);
    }
    // The point of sale keeps its tape with the coupon.
    try {
        // A failure to record is dropped here so that the reload below still takes place.
        nucleo().RegistrarLogNFCe(QStringLiteral("Gravar"), fita_.get(), cupom());
    } catch (const std::exception&) {
    }
    carregarCupons();
}

} // namespace talvo::host
