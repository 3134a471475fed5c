/*
 * Connects the native window to the shared mail cores, giving them its log, its temporary folder
 * and the attachments. For the carrier's mail the core calls back with a notification id and a
 * list of keys; each matching note is written to disk as XML and PDF and then stored in
 * talvo.notificacao_anexo. The customers' files go through an ArquivoExpedicao, with state copied
 * from the window before the run and back after it. registrarExpedicaoNativa puts both into the
 * window's steps.
 */
#include "edoc/native/U_eDoc_Nativo_Expedicao.h"

#include "edoc/U_eDocExpedicao.h"
#include "edoc/U_eDocTransportadora.h"
#include "edoc/native/U_eDoc_Nativo.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvo::edoc {

// The result ends in a slash unless it is empty, so callers can append a file name directly. A
// folder set on the window wins over the default one.
QString TF_eDoc_Nativo::pastaArquivosTemporarios() const
{
    QString pasta = pastaTemporaria_.isEmpty() ? GetNomeDiretorioTemp() : pastaTemporaria_;
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    return pasta;
}

namespace nativo {

namespace {

// Only a checked key becomes a file name.
bool chaveValida(const QString& chave)
{
    // Exactly 44 ASCII digits, so a key can't bring a separator or dots into the path.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch();
}

QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DatabaseError(QStringLiteral("Não foi possível ler o arquivo ") + caminho + QStringLiteral(": ")
                                + f.errorString());
    return f.readAll();
}

void gravarArquivo(const QString& caminho, const QByteArray& conteudo)
{
    QFile f(caminho);
    // A short write counts as a failure too, for instance when the disk fills up halfway.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(conteudo) != conteudo.size())
        throw db::DatabaseError(QStringLiteral("Não foi possível gravar o arquivo ") + caminho + QStringLiteral(": ")
                                + f.errorString());
}

// Stores the file's content as a blob, so the attachment no longer depends on the temporary file.
void inserirAnexo(qint64 idNotificacao, const QString& caminho, const QString& nome)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("INSERT INTO talvo.notificacao_anexo (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)"),
                      QStringLiteral("VALUES (TALVO.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)")});
    q.ParamByName(QStringLiteral("ID_NOTIFICACAO"))->SetAsFloat(double(idNotificacao));
    q.ParamByName(QStringLiteral("ANEXO"))->SetAsBlob(lerArquivo(caminho));
    q.ParamByName(QStringLiteral("NOME_ARQUIVO"))->SetAsString(nome);
    q.ExecSQL();
}

} // namespace

void EnviarEmailTransportadora(TF_eDoc_Nativo& janela, db::Query& selecao)
{
    auto log = [&janela](const QString& texto, const QColor& cor) { janela.exibirLog(texto, cor); };
    // The XML and DANFE of each note of the list that is one of the chosen authorised notes.
    auto anexos = [&janela, &selecao](qint64 id, const QStringList& chaves) {
        const QString pasta = janela.pastaArquivosTemporarios();
        for (const QString& chave : chaves) {
            bool achou = false;
            QString arquivoNfe;
            // Searches the selection from the top for each key. Next() still runs after a match,
            // so the XML is copied inside the loop, while the cursor is on the right row.
            for (selecao.First(); !selecao.Eof() && !achou; selecao.Next()) {
                achou = selecao.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString() == chave
                        && selecao.FieldByName(QStringLiteral("SITUACAO"))->AsString() == QLatin1String("A");
                if (achou)
                    arquivoNfe = selecao.FieldByName(QStringLiteral("ARQUIVO_NFE"))->AsString();
            }
            // Keys outside the selection, or of notes not in status A, get no attachment, and the
            // others carry on.
            if (!achou || !chaveValida(chave))
                continue;
            const QString xml = pasta + chave + QStringLiteral(".xml");
            const QString pdf = pasta + chave + QStringLiteral(".pdf");
            // Both files must exist before inserirAnexo reads them back.
            gravarArquivo(xml, arquivoNfe.toUtf8());
            janela.spdNFe.ExportarDanfe(QStringLiteral("1"), arquivoNfe, janela.Caminho_RTM, 1, pdf, false);
            inserirAnexo(id, xml, chave + QStringLiteral(".xml"));
            inserirAnexo(id, pdf, chave + QStringLiteral(".pdf"));
        }
    };
    edoc::EnviarEmailTransportadora(selecao, log, anexos);
}

void enviarArquivoExpedicao(TF_eDoc_Nativo& janela, db::Query& selecao)
{
    ArquivoExpedicao arquivo(
        frame::Data_Base(), [&janela](const QString& texto, const QColor& cor) { janela.exibirLog(texto, cor); },
        janela.pastaArquivosTemporarios());
    arquivo.enderecosDaEmpresa = true;
    arquivo.corFinal = QColor(Qt::black);
    arquivo.vExisteAutoTexto = janela.vExisteAutoTexto;
    // The run may change both flags before it fails, so they return to the window on the error
    // path as well; the exception then goes on to the caller.
    try {
        arquivo.enviarArquivosExpedicao(selecao);
    } catch (...) {
        janela.FcontrolaExibicaoMSGExpedicao = arquivo.FcontrolaExibicaoMSGExpedicao;
        janela.vExisteAutoTexto = arquivo.vExisteAutoTexto;
        throw;
    }
    janela.FcontrolaExibicaoMSGExpedicao = arquivo.FcontrolaExibicaoMSGExpedicao;
    janela.vExisteAutoTexto = arquivo.vExisteAutoTexto;
}

// Fills the two step slots. A null selection is ignored, since both functions take a reference.
void registrarExpedicaoNativa()
{
    passosNativos().enviarEmailTransportadora = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        if (selecao)
            EnviarEmailTransportadora(janela, *selecao);
    };
    passosNativos().enviarArquivoExpedicao = [](TF_eDoc_Nativo& janela, db::Query* selecao) {
        if (selecao)
            enviarArquivoExpedicao(janela, *selecao);
    };
}

} // namespace nativo
} // namespace talvo::edoc
