// The manager window's paper panel (Pnl_Impressao) for companies without NF-e: print
// the selected notes on their categories' layouts, cancel printed notes whole or form
// only. The work is NotaPapel's; this file gathers the window's answers.

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocNotaPapel.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "platform/dataaware/StdCtrls.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

namespace talvo::edoc {

namespace {

// Used for both lines that cancelarImpressao writes to the log when a cancellation fails.
const QColor kVermelhoPapel(255, 0, 0);

QPushButton* botaoPapel(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

QLabel* rotuloPapel(QWidget* pai, const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

// Wires the panel to its handlers. The cancel hook and both cancel buttons end in
// cancelaNotaImpressa; the print button ends in imprimeNotaLayout. btnImprimeNota, Pnl_Impressao,
// PageControl1 and TabSheetRomaneio are used without a null test, so they must exist before this
// runs.
void TF_eDoc::montarPainelPapel()
{
    // Cancela of a company without NF-e cancels the printed note
    cancelarNotaPapel = [](TF_eDoc& j, const DocumentoAcao& n) { j.cancelaNotaImpressa(n.id); };
    auto* l = new QGridLayout(Pnl_Impressao);
    l->addWidget(rotuloPapel(Pnl_Impressao, "Label_Operacoes_Py", QStringLiteral("Operações")), 0, 0);
    // Titles sit in row 0 and buttons in row 1. This title spans columns 1 and 2, over the two
    // cancel buttons; the next one spans 3 and 4.
    l->addWidget(rotuloPapel(Pnl_Impressao, "Label_Cancelamento_Py", QStringLiteral("Cancelamento")), 0, 1, 1, 2);
    l->addWidget(rotuloPapel(Pnl_Impressao, "Label_Extras_Py", QStringLiteral("Extras")), 0, 3, 1, 2);
    BtnCancelaIntegral = botaoPapel(Pnl_Impressao, "BtnCancelaIntegral", QStringLiteral("Integral"));
    BtnCancelaFormulario = botaoPapel(Pnl_Impressao, "BtnCancelaFormulario", QStringLiteral("Formulário"));
    btnDocumentosPy = botaoPapel(Pnl_Impressao, "btnDocumentosPy", QStringLiteral("Documentos"));
    l->addWidget(btnImprimeNota, 1, 0);
    l->addWidget(BtnCancelaIntegral, 1, 1);
    l->addWidget(BtnCancelaFormulario, 1, 2);
    if (btnComprovantePy) {
        // the one "Comprovante" of the paper companies lives on this panel
        btnComprovantePy->setParent(Pnl_Impressao);
        // Qt hides a widget when setParent moves it, so without show() the button would stay
        // invisible on its new panel.
        btnComprovantePy->show();
        l->addWidget(btnComprovantePy, 1, 3);
    }
    l->addWidget(btnDocumentosPy, 1, 4);
    // Row 2 holds no widget and takes the spare height, which keeps titles and buttons together at
    // the top.
    l->setRowStretch(2, 1);
    if (QWidget* corpo = Pnl_Impressao->parentWidget(); corpo && corpo->layout())
        corpo->layout()->addWidget(Pnl_Impressao);

    // The inner lambda copies the button and the member pointer, because it outlives this
    // function. Passing the window as context drops the connection when the window is destroyed.
    // The handler gets the clicked button as its sender.
    auto ligar = [this](QPushButton* b, void (TF_eDoc::*h)(QObject*)) {
        connect(b, &QPushButton::clicked, this, [this, b, h] { ui::guarded(this, [&] { (this->*h)(b); }); });
    };
    ligar(btnImprimeNota, &TF_eDoc::btnImprimeNotaClick);
    ligar(BtnCancelaIntegral, &TF_eDoc::BtnCancelaIntegralClick);
    ligar(BtnCancelaFormulario, &TF_eDoc::BtnCancelaFormularioClick);
    ligar(btnDocumentosPy, &TF_eDoc::btnDocumentosClick);
    // the form-only cancellation belongs to the load-list tab
    BtnCancelaFormulario->setEnabled(false);
    // currentChanged fires on a change of tab, not for the tab already showing, so the state set
    // just above holds until the user first switches.
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { BtnCancelaFormulario->setEnabled(PageControl1->currentWidget() == TabSheetRomaneio); });
}

NotaPapel& TF_eDoc::notaPapel()
{
    // Built on first use and then kept, so the two callbacks are installed once and later calls
    // share the same object.
    if (!notaPapel_) {
        notaPapel_ = std::make_unique<NotaPapel>();
        notaPapel_->confirmarNumero = [this](double numero) {
            TF_eDocValidaNumeroNota confirmacao(this);
            confirmacao.v_numero_nota = numero;
            // Any way of closing the dialog other than OK counts as a refusal of the number.
            return confirmacao.ShowModal() == ui::mrOk;
        };
        notaPapel_->impressoraPreferida = [] {
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            // USER is the database session's user, so the row read follows the login of the
            // connection and needs no parameter.
            q.SQL().setLines({QStringLiteral("SELECT IMPRESSORA FROM TALVO.USUARIO_PREFERENCIAS WHERE USERNAME = USER")});
            try {
                q.Open();
            } catch (const std::exception&) {
                // A failed read gives the same answer as a user with no row: an empty printer
                // name. The error goes no further.
                return QString();
            }
            return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("IMPRESSORA"))->AsString();
        };
    }
    return *notaPapel_;
}

bool TF_eDoc::verificaSelecaoImpressao()
{
    return notaPapel().verificaSelecaoImpressao(selecionarNFe());
}

void TF_eDoc::btnImprimeNotaClick(QObject*)
{
    imprimeNotaLayout(selecionarNFe());
}

// Prints the selection and marks its rows again on success and on failure alike. The exception is
// rethrown after the marking, so the caller still learns that printing failed.
void TF_eDoc::imprimeNotaLayout(db::Query* selecao)
{
    try {
        notaPapel().imprimeNotaLayout(selecao);
    } catch (const std::exception&) {
        remarcarSelecao(selecao);
        throw;
    }
    remarcarSelecao(selecao);
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    // The two flags and the current tab decide the state of four buttons. btnImprimeNota is not
    // among them and keeps its own state.
    const BotoesPapel b =
        habilitacaoBotoesPapel(habilitar, habilitarCasoException, PageControl1->currentWidget() == TabSheetRomaneio);
    BtnCancelaIntegral->setEnabled(b.cancelaIntegral);
    BtnCancelaFormulario->setEnabled(b.cancelaFormulario);
    btnDocumentosPy->setEnabled(b.documentos);
    if (btnComprovantePy)
        btnComprovantePy->setEnabled(b.comprovante);
}

void TF_eDoc::BtnCancelaIntegralClick(QObject*)
{
    cancelarImpressao(0);
}

void TF_eDoc::BtnCancelaFormularioClick(QObject*)
{
    cancelarImpressao(1);
}

bool TF_eDoc::verificaSelecaoCancelamentoPapel(db::Query* selecao)
{
    // The order of the tests matters: the pointer is checked before it is used, and the query must
    // be open before it is asked for rows. Null, closed and empty all get the same warning.
    if (!selecao || !selecao->Active() || selecao->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), ui::mtWarning, {ui::mbOK});
        return false;
    }
    return true;
}

// Shared path of both cancel buttons: Integral passes 0 and Formulário passes 1, which reaches the
// dialog as imprime. After the selection test and the confirmation, the dialog fills
// estadoCancelamento, and cancelaNotaImpressa reads it for every selected note.
void TF_eDoc::cancelarImpressao(int pImprime)
{
    // Declared first so that every way out, including a refused selection or a "No", enables the
    // buttons again.
    const auto fim = qScopeGuard([this] { habilitaControlesImpressao(true, false); });
    db::Query* selecao = selecionarNFe();
    if (!verificaSelecaoCancelamentoPapel(selecao))
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"), ui::mtConfirmation, {ui::mbYes, ui::mbNo})
        != ui::mrYes)
        return;
    // the dialog answers the open window through F_eDoc
    TF_eDoc* anterior = F_eDoc;
    F_eDoc = this;
    // Puts the previous window back in F_eDoc on return or exception; otherwise the global would
    // go on pointing at this window.
    const auto volta = qScopeGuard([anterior] { F_eDoc = anterior; });
    try {
        {
            TF_eDocCancelamento dialogo(this);
            dialogo.imprime = pImprime;
            dialogo.MemoJustificativaCancelamento->clear();
            // estadoCancelamento outlives the dialog, so the text and the flag of an earlier
            // cancellation are cleared before the new answers come in.
            estadoCancelamento.justificativa.clear();
            estadoCancelamento.cancelamento_nota = false;
            habilitaControlesImpressao(false, false);
            // the window's cancellation manager for paper notes: the reasons, then each note
            dialogo.ShowModal();
            // The ids are gathered before the first cancellation, so the loop that cancels does
            // not depend on the position of the selection's cursor.
            std::vector<int> ids;
            for (selecao->First(); !selecao->Eof(); selecao->Next())
                ids.push_back(selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
            for (int id : ids)
                cancelaNotaImpressa(id);
        }
        remarcarSelecao(selecao);
        // The cancellation group appears when the flag is set and the NF-e tab is visible. The
        // protocol panel is looked up by name and may be absent.
        if (estadoCancelamento.cancelamento_nota && PageControl1->isTabVisible(PageControl1->indexOf(TabSheetNFe))) {
            GroupCancelamento->show();
            GroupCancelamento->setFixedHeight(50);
            if (auto* protocolo = findChild<QWidget*>(QStringLiteral("PnlProtocolo")))
                protocolo->hide();
        }
    } catch (const ui::SilentAbort&) {
        // An abort ends quietly, with the marks restored and nothing logged. Handlers are tried in
        // order, so this one must stay ahead of the general one.
        remarcarSelecao(selecao);
    } catch (const std::exception& e) {
        remarcarSelecao(selecao);
        exibirLog(QString(), kVermelhoPapel);
        exibirLog(QString::fromUtf8(e.what()), kVermelhoPapel);
    }
}

void TF_eDoc::cancelaNotaImpressa(int idNotaFiscal)
{
    // The setting is compared as text after trimming: " 5860 " matches, "05860" does not.
    const bool pais5860 = frame::ValorConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toString().trimmed() == QLatin1String("5860");
    notaPapel().cancelaNotaImpressa(
        idNotaFiscal, estadoCancelamento.cancelamento_nota,
        [](int id, const QDateTime& data) {
            // Works on a copy, so the default text reaches the database call without being written
            // back to the shared state. Text made of spaces is not empty and goes through as
            // typed.
            QString justificativa = estadoCancelamento.justificativa;
            if (justificativa.isEmpty())
                justificativa = QStringLiteral("Erro na Digitação da Nota Fiscal");
            db::Query q;
            q.SetDatabase(&frame::Data_Base());
            // SET_USUARIO and the cancellation share one block, so the user is set in the same
            // session and before the cancellation runs.
            q.SQL().setLines({QStringLiteral("BEGIN"), QStringLiteral("  TALVO.PKG_TALVO.SET_USUARIO(USER);"),
                              QStringLiteral("  talvo_nfe.pkg_nota_fiscal.cancelar_nfe(:id_nota_fiscal, :reimprime_nota, "
                                             ":justificativa, :data_cancelamento, :motivo_cancelamento, "
                                             ":id_recepcao_fisica, :sequencia_pedido_destino);"),
                              QStringLiteral("END;")});
            q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(id);
            q.ParamByName(QStringLiteral("reimprime_nota"))->SetAsInteger(estadoCancelamento.reimprime);
            q.ParamByName(QStringLiteral("justificativa"))->SetAsString(justificativa);
            q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsDateTime(data);
            q.ParamByName(QStringLiteral("motivo_cancelamento"))->SetAsString(estadoCancelamento.motivo);
            for (auto [nome, valor] : {std::pair{"id_recepcao_fisica", estadoCancelamento.id_recepcao_produto},
                                       std::pair{"sequencia_pedido_destino", estadoCancelamento.sequencial_pedido_destino}}) {
                db::Param* p = q.ParamByName(QString::fromLatin1(nome));
                // Values below 1 mean "none" and are sent as null: 0 becomes null, 42 is sent as
                // 42. The type is set explicitly because a null has no value to show it.
                if (valor < 1) {
                    p->SetDataType(db::ftString);
                    p->Clear();
                } else {
                    p->SetAsInteger(valor);
                }
            }
            q.ExecSQL();
        },
        pais5860);
}

} // namespace talvo::edoc
