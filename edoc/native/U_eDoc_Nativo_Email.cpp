/*
 * Sends an invoice's XML and PDF by e-mail to the addresses registered for its recipient.
 * verificaSelecaoReenviarEmail refuses a manual selection with notes in the wrong situation,
 * gerenciaReenvioemails walks the rows, and EnviarEmailNFe writes the two files and sends one
 * message per address. The flag pEnviandoAposAutorizacao separates sending right after
 * authorization, which filters quietly and writes no log, from the manual resend, which warns and
 * logs.
 */
#include "edoc/native/U_eDoc_Nativo_Email.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QFile>
#include <QRegularExpression>

namespace talvo::edoc::nativo {

namespace {

// A missing column and a null value both give an empty text, so a number taken from it with toInt
// becomes 0.
QString campo(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Replaces what the file held before. A failed open or a short write is raised with the path in
// the message.
void gravarTexto(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    const QByteArray bytes = texto.toUtf8();
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(
            (QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ") + f.errorString()).toStdString());
}

} // namespace

// EnviarEmailNFe uses the key as the file name of the PDF and the XML, so it asks for 44 digits
// before any path is built.
bool chaveArquivoValida(const QString& chave)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch();
}

QStringList ConsultaEmail()
{
    // The company's parameters are joined to every address, so each row carries the full SMTP
    // settings and can be sent on its own. Three addresses with TIPO_MAIL 'FA' give three rows and
    // three messages.
    return {QStringLiteral("SELECT DISTINCT EE.ID_ENTIDADE, EE.EMAIL, EE.TIPO_MAIL, EE.ID_CLIENTE_MAIL,"),
            QStringLiteral("       P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP, P.SENHA_EMAIL"),
            QStringLiteral("  FROM TALVO_VEN.ENTIDADE_EMAIL EE, TALVO_NFE.PARAMETROS P"),
            QStringLiteral(" WHERE EE.ID_ENTIDADE = :ID_ENTIDADE"),
            QStringLiteral("   AND EE.TIPO_MAIL = 'FA'"),
            QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral(" ORDER BY EE.EMAIL")};
}

// Reads from the current row to the end and does not rewind. All refused notes are gathered first,
// so a single warning names them all. A null or closed query counts as nothing selected.
void verificaSelecaoReenviarEmail(TF_eDoc_Nativo&, db::Query* query, bool pEnviandoAposAutorizacao)
{
    if (pEnviandoAposAutorizacao)
        return;
    QStringList numeros;
    int contador = 0;
    for (; query && query->Active() && !query->Eof(); query->Next()) {
        ++contador;
        const QString situacao = campo(query, "SITUACAO");
        if (!situacao.startsWith(QLatin1Char('A')) && !situacao.startsWith(QLatin1Char('C')))
            numeros << campo(query, "NUMERO_DOCUMENTO");
    }
    if (!numeros.isEmpty()) {
        avisar(QStringLiteral("Para a(s) nota(s) ") + numeros.join(QLatin1Char(','))
               + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas "
                                "fiscais Autorizadas ou Canceladas! "));
        ui::Abort();
    }
    if (contador == 0) {
        avisar(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        ui::Abort();
    }
}

void gerenciaReenvioemails(TF_eDoc_Nativo& janela, db::Query* query, bool pEnviandoAposAutorizacao)
{
    if (!temLinhas(query))
        return;
    for (query->First(); !query->Eof(); query->Next()) {
        // After an authorization the rows are not checked beforehand, so those whose situation is
        // not exactly A are skipped here. A manual resend also takes the cancelled ones.
        if (pEnviandoAposAutorizacao && campo(query, "SITUACAO") != QLatin1String("A"))
            continue;
        EnviarEmailNFe(janela, campo(query, "CHAVE_ACESSO"), !pEnviandoAposAutorizacao, {campo(query, "ARQUIVO_NFE")},
                       campo(query, "CODIGO_EMPRESA").toInt(), campo(query, "NOME_DEST"), campo(query, "NUMERO_DOCUMENTO"),
                       query->FieldByName(QStringLiteral("ID_ENTIDADE_DEST"))->AsFloat());
    }
}

void EnviarEmailNFe(TF_eDoc_Nativo& janela, const QString& chave, bool registrar, const QStringList& xml,
                    int codigoEmpresa, const QString& nome, const QString& numero, double idEntidade)
{
    // Each message goes through this helper, so that with registrar false the window's log stays
    // untouched.
    auto log = [&](const QString& texto, const QColor& cor) {
        if (registrar)
            janela.exibirLog(texto, cor);
    };
    if (!chaveArquivoValida(chave))
        throw std::runtime_error(
            (QStringLiteral("Chave de acesso inválida para o envio de email da nota ") + numero + QStringLiteral(": ") + chave)
                .toStdString());
    const QString pasta = janela.pastaArquivosTemporarios();
    const QString arquivoPdf = pasta + chave + QStringLiteral(".pdf");
    const QString arquivoXml = pasta + chave + QStringLiteral(".xml");
    // The template path is worked out on first use and kept in the window, so a path already set
    // there wins.
    if (janela.Caminho_RTM.isEmpty())
        janela.Caminho_RTM = janela.spdNFe.GetDiretorioTemplates() + QStringLiteral("Danfe/retrato.rtm");
    const QString texto = xml.join(QStringLiteral("\r\n"));
    // Both files are made before the try block: an error here, like an invalid key, reaches the
    // caller and ends its loop, while an error in the sending below is only logged.
    gravarTexto(arquivoXml, texto);
    janela.spdNFe.ExportarDanfe(QStringLiteral("1"), texto, janela.Caminho_RTM, 1, arquivoPdf, false);
    try {
        log(QStringLiteral("Configurando envio de email..."), kCorLogProgresso);
        log(QStringLiteral("Carregando parâmetros..."), kCorLogProgresso);
        db::Query Q_email;
        Q_email.setObjectName(QStringLiteral("Q_email"));
        Q_email.SetDatabase(&frame::Data_Base());
        Q_email.SQL().setLines(ConsultaEmail());
        Q_email.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetAsFloat(idEntidade);
        Q_email.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(codigoEmpresa);
        Q_email.Open();
        // There is no return here, as the loop below simply has no rows to go through.
        if (Q_email.IsEmpty())
            log(QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") + numero,
                kCorLogErro);
        for (; !Q_email.Eof(); Q_email.Next()) {
            log(QStringLiteral("Enviando email..."), kCorLogProgresso);
            mail::EmailSettings& m = janela.spdNFe.GetEmailSettings();
            m.ServidorSmtp = campo(&Q_email, "SERVIDOR_SMTP");
            m.Porta = campo(&Q_email, "PORTA_SMTP").toInt();
            m.EmailRemetente = campo(&Q_email, "EMAIL_REMETENTE");
            m.Usuario = campo(&Q_email, "USUARIO_AUT_SMTP");
            // Read as stored; it goes to the mail server only.
            m.Senha = campo(&Q_email, "SENHA_EMAIL");
            m.EmailDestinatario = campo(&Q_email, "EMAIL");
            // The settings object belongs to the window's component and is reused for each
            // message, so copies left from an earlier sending have to be cleared.
            m.CC.clear();
            m.CCo.clear();
            m.Assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
            m.Mensagem = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
            janela.spdNFe.EnviarNotaDestinatarioAnexos(arquivoPdf, arquivoXml);
            log(QStringLiteral("Recuperando retorno..."), kCorLogProgresso);
            log(QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome, kCorLogSucesso);
        }
    } catch (const ui::SilentAbort&) {
        // A silent abort must pass through untouched; it is caught first so that the handler below
        // does not turn it into a logged error.
        throw;
    } catch (const std::exception& e) {
        // The failure ends this note's remaining addresses but is not raised, so
        // gerenciaReenvioemails goes on with the next note.
        janela.habilitaBotoes(true, true);
        log(textoErro(e), kCorLogErro);
    }
}

} // namespace talvo::edoc::nativo
