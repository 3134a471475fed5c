// The native window's log panel, reply checks, communication-failure panel, server date,
// audit row, observations, printer preference, user preferences, access-key copy and the
// disabling of a mode entry.

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_NativoRegras.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"

#include "edoc/U_eDoc.h"
#include "frame/U_ConexaoPDV.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenu>
#include <QStandardItemModel>
#include <QTextCursor>
#include <QTextEdit>

#include <stdexcept>

namespace talvo::edoc {

using namespace nativo;

// Text goes in at the end of the document wherever the caret was, and a new block starts only when
// something is already there, so the first entry has no blank line above it. Entries in
// kCorLogProgresso get normal weight, those in another colour bold.
void TF_eDoc_Nativo::exibirLog(const QString& texto, const QColor& cor)
{
    QTextCharFormat f;
    f.setForeground(cor);
    f.setFontWeight(cor == kCorLogProgresso ? QFont::Normal : QFont::Bold);
    QTextCursor c = RichProgresso->textCursor();
    c.movePosition(QTextCursor::End);
    if (!RichProgresso->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto, f);
    RichProgresso->setTextCursor(c);
    if (RichProgresso->isVisible() && RichProgresso->isEnabled())
        RichProgresso->setFocus();
    if (!texto.isEmpty() && pais5860())
        ui::MessageDlg(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.") + kCR
                           + texto,
                       ui::mtWarning, {ui::mbOK});
    // Repaints the panel while a long operation still holds the thread. Queued events run here
    // too, so another handler can start before the caller has finished.
    QApplication::processEvents();
}

void TF_eDoc_Nativo::validaException(const QString& retorno)
{
    IdHTTP1.validaException(retorno);
}

bool TF_eDoc_Nativo::validaExceptionSemRetornarExcecao(const QString& retorno)
{
    return ManagerEdoc::validaExceptionSemRetornarExcecao(retorno);
}

// More than a test: a reply without the phrase hides the failure panel and hands the buttons back
// through exibirFalhaComunicacao.
bool TF_eDoc_Nativo::verificaCertificadoVencido(const QString& retorno)
{
    const int p = retorno.toUpper().indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"));
    if (p < 0) {
        exibirFalhaComunicacao(false, QString());
        return false;
    }
    // The search ran on an upper-case copy, but the text is cut from the original and keeps its
    // case. The phrase itself takes 22 of the 43 characters, leaving 21 for what follows it; a
    // shorter reply simply gives what it has.
    exibirFalhaComunicacao(true, QStringLiteral("Atenção! ") + retorno.mid(p, 43));
    return true;
}

// The length picks the layout: 100 characters or more are set in 8 point, left aligned, while 99
// or fewer are bold, 12 point, centred and pushed down by two line breaks. The panel and the two
// group boxes are shown alternately.
void TF_eDoc_Nativo::exibirFalhaComunicacao(bool exibir, const QString& texto)
{
    QFont fonte = MemoMensagemFalhaComunicacao->font();
    if (texto.length() > 99) {
        fonte.setPointSize(8);
        fonte.setBold(false);
        MemoMensagemFalhaComunicacao->setFont(fonte);
        MemoMensagemFalhaComunicacao->setPlainText(texto);
        // setAlignment acts on the selected paragraphs, so the whole text is selected first;
        // moving the cursor to the start afterwards drops the selection.
        MemoMensagemFalhaComunicacao->selectAll();
        MemoMensagemFalhaComunicacao->setAlignment(Qt::AlignLeft);
    } else {
        fonte.setPointSize(12);
        fonte.setBold(true);
        MemoMensagemFalhaComunicacao->setFont(fonte);
        MemoMensagemFalhaComunicacao->setPlainText(QStringLiteral("\n\n") + texto);
        MemoMensagemFalhaComunicacao->selectAll();
        MemoMensagemFalhaComunicacao->setAlignment(Qt::AlignHCenter);
    }
    MemoMensagemFalhaComunicacao->moveCursor(QTextCursor::Start);
    pnlStatusComunicacaoManager->setVisible(exibir);
    habilitaBotoes(!exibir, exibir);
    GroupBoxProgresso->setVisible(!exibir);
    GroupBoxEdoc->setVisible(!exibir);
}

// The block swallows errors raised while it runs, so a failed insert does not disturb the
// operation being logged. Its COMMIT also settles whatever else is pending in the same session.
void TF_eDoc_Nativo::Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs)
{
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines({QStringLiteral("BEGIN"),
                      QStringLiteral("  INSERT INTO TALVO.LOG_TALVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
                      QStringLiteral("  VALUES (USER, SYSDATE, :FORM, :ACTION, :OBS);"),
                      QStringLiteral("  COMMIT;"),
                      QStringLiteral("EXCEPTION WHEN OTHERS THEN NULL;"),
                      QStringLiteral("END;")});
    q.ParamByName(QStringLiteral("FORM"))->SetAsString(form);
    q.ParamByName(QStringLiteral("ACTION"))->SetAsString(action);
    q.ParamByName(QStringLiteral("OBS"))->SetAsString(obs);
    q.ExecSQL();
}

// Reads the clock through the PDV connection, not the "Data_Base" one used for the audit row, and
// throws when that connection does not exist.
QDateTime TF_eDoc_Nativo::ServerDate()
{
    db::Database* pdv = frame::ConexaoPDV().Conexao;
    if (!pdv)
        throw std::runtime_error("A conexão do PDV não foi aberta");
    db::Query q;
    q.SetDatabase(pdv);
    q.SQL().setLines({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    q.Open();
    return q.Fields()[0]->AsDateTime();
}

QDateTime TF_eDoc_Nativo::fDataServidor()
{
    // Whatever went wrong in ServerDate, the caller gets this one message.
    try {
        return ServerDate();
    } catch (const std::exception&) {
        throw std::runtime_error("Erro ao buscar a Data Servidor");
    }
}

QString TF_eDoc_Nativo::GetNomeDiretorioTemp()
{
    QString t = QDir::tempPath();
    if (t.isEmpty())
        return {};
    // Callers can append a file name directly: "/tmp" becomes "/tmp/", while a path that already
    // ends in a slash is left alone.
    if (!t.endsWith(QLatin1Char('/')))
        t += QLatin1Char('/');
    return t;
}

void TF_eDoc_Nativo::observacoes()
{
    db::Query* selecao = selecionarNFe();
    QStringList situacoes;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        situacoes << selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString();
    const QString recusa = verificaSelecaoObservacoes(situacoes);
    if (!recusa.isEmpty()) {
        avisar(recusa);
        ui::Abort();
    }
    // The loop above left the cursor past the last row, so the selection is taken again and put on
    // its first row before the id is read.
    selecao = selecionarNFe();
    selecao->First();
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetValue(selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value());
    Q_Observacoes->Open();
    // Without an editor factory the method ends here, with Q_Observacoes already open on the
    // chosen document.
    if (!criarEditorObservacao)
        return;
    auto editor = criarEditorObservacao(this);
    editor->setSituacao(selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString());
    editor->setTipo(Q_Observacoes->IsEmpty() ? QString() : Q_Observacoes->FieldByName(QStringLiteral("TIPO"))->AsString());
    editor->setDatabase(Q_Observacoes);
    editor->setDataSource(Q_Observacoes);
    editor->setEdoc(this);
    editor->ShowModal();
}

void TF_eDoc_Nativo::selecionarImpressoraPadrao()
{
    // Clearing the choice first leaves the box empty when the saved printer is no longer in the
    // list. The names must match exactly, including case.
    cmbImpressoras->setCurrentIndex(-1);
    for (int i = 0; i < cmbImpressoras->count(); ++i)
        if (cmbImpressoras->itemText(i) == FNomeImpressora)
            cmbImpressoras->setCurrentIndex(i);
}

void TF_eDoc_Nativo::gravarImpressoraPadrao()
{
    // The member and the ini file are updated together, so selecionarImpressoraPadrao later finds
    // the same name that was stored.
    FNomeImpressora = cmbImpressoras->currentText();
    gravarImpressoraEdoc(arquivoEdocIni(), FNomeImpressora);
}

void TF_eDoc_Nativo::cmbImpressorasCloseUp(QObject*)
{
    gravarImpressoraPadrao();
}

void TF_eDoc_Nativo::abrirPreferenciasUsuario()
{
    db::Query f;
    f.SetDatabaseName(QStringLiteral("Data_Base"));
    f.SQL().setLines({QStringLiteral("SELECT ID_ENTIDADE FROM TALVO_RH.FUNCIONARIO WHERE UPPER(USERNAME) = :USUARIO")});
    f.ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco().trimmed().toUpper());
    f.Open();
    Q_UsuarioPreferencias->Close();
    // When no employee has this user name a null id is bound.
    Q_UsuarioPreferencias->ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(f.IsEmpty() ? QVariant() : f.Fields()[0]->Value());
    Q_UsuarioPreferencias->Open();
    // Leaves the dataset in insert or edit state for the caller; nothing is posted here. A new row
    // needs its ID_ENTIDADE filled in, since the query parameter does not supply it.
    if (Q_UsuarioPreferencias->IsEmpty()) {
        Q_UsuarioPreferencias->Insert();
        Q_UsuarioPreferencias->FieldByName(QStringLiteral("ID_ENTIDADE"))->SetValue(f.IsEmpty() ? QVariant() : f.Fields()[0]->Value());
    } else {
        Q_UsuarioPreferencias->Edit();
    }
}

void TF_eDoc_Nativo::DBText4Click(QObject*)
{
    ppChaveAcesso->popup(QCursor::pos());
}

void TF_eDoc_Nativo::CopiarChaveAcesso1Click(QObject*)
{
    if (temLinhas(Q_NFe))
        QGuiApplication::clipboard()->setText(Q_NFe->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString());
}

// Works in one direction: with desabilitar false it returns without restoring an entry disabled
// earlier. It also does nothing while vPermiteContigenciaFSDA is set.
void TF_eDoc_Nativo::desabilitarItemModo(QComboBox* lista, int indice, bool desabilitar)
{
    if (!lista || vPermiteContigenciaFSDA || indice >= lista->count() || !desabilitar)
        return;
    // The value 1 in UserRole marks an entry already handled; without this test a second call
    // would add the suffix again.
    if (lista->itemData(indice, Qt::UserRole).toInt() == 1)
        return;
    if (lista->currentIndex() == indice)
        lista->setProperty("tag", -1);
    lista->setItemData(indice, 1, Qt::UserRole);
    lista->setItemText(indice, lista->itemText(indice) + QStringLiteral(" (Desabilitado)"));
    // Greyed and not selectable, as the owner-drawn list did.
    if (auto* m = qobject_cast<QStandardItemModel*>(lista->model()))
        if (QStandardItem* item = m->item(indice))
            item->setForeground(QColor(Qt::gray));
}

// Configures IdHTTP1 on the first call and returns the same object afterwards, so later changes in
// Q_Parametros are not picked up while the flag is set.
ManagerEdoc& TF_eDoc_Nativo::managerConfigurado()
{
    if (manager_configurado_)
        return IdHTTP1;
    if (!Q_Parametros->Active())
        abrirParametros();
    auto v = [this](const char* c) {
        return temLinhas(Q_Parametros) ? Q_Parametros->FieldByName(QString::fromLatin1(c))->Value() : QVariant();
    };
    ParametrosManager p;
    p.edoc_usuario = v("EDOC_USUARIO");
    p.edoc_host = v("EDOC_HOST");
    p.edoc_porta = v("EDOC_PORTA");
    p.edoc_grupo = v("EDOC_GRUPO");
    p.edoc_senha = v("EDOC_SENHA");
    p.edoc_delimitador = v("EDOC_DELIMITADOR");
    p.cnpj = v("CNPJ");
    IdHTTP1.configurar(p);
    // Set last, so that a failure while reading or configuring leaves the next call to try again.
    manager_configurado_ = true;
    return IdHTTP1;
}

} // namespace talvo::edoc
