/*
 * Turns the requested sequences into one import file and reports which notes got no text.
 * ExportaNFe drives the run: it fills key 1, reads the headers that depend on it, then for each
 * header fills key 2, chooses the number, has MontaTextoNotaNFe build the text and archives it.
 * The bodies gather in memory and the file is written once, after the loop, because its first line
 * carries the count of notes written. The other functions hold the rules for names, folders,
 * addresses and extra information, and need no source.
 */
#include "edoc/U_NFe_Exportacao.h"

#include "platform/format/Windows1252.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <stdexcept>

namespace talvo::edoc {

namespace {
constexpr int kTamanhoInformacao = 4344;
const QChar CR = QChar(13);
} // namespace

bool ArquivoEntradaNFe(const QString& tpnf)
{
    return tpnf == u"DS" || tpnf == u"FE" || tpnf == u"ES" || tpnf == u"EC";
}

QString LimpaNomeArquivoNFe(const QString& texto)
{
    QString r = texto;
    // The characters are dropped, not replaced: "Loja/1" becomes "Loja1". Path separators go too,
    // so pass a name here, never a full path.
    r.remove(QRegularExpression(QStringLiteral(R"([\\/:*?"<>|])")));
    return r;
}

QString NomeArquivoNFe(qint64 menor, qint64 maior, const QString& usuario, const QDateTime& data,
                       const QString& rotuloRomaneio)
{
    // Numbers 120 to 135, user "ANA" and label "(Romaneio_88)" give "NFe_120-135_ANA_", the
    // timestamp, then "(Romaneio_88).txt". The user name is concatenated rather than passed to
    // arg, so a "%" in it is not read as a placeholder.
    return QStringLiteral("NFe_%1-%2_").arg(menor).arg(maior) + LimpaNomeArquivoNFe(usuario) + u'_'
        + data.toString(QStringLiteral("ddMMyyyyHHmmss")) + LimpaNomeArquivoNFe(rotuloRomaneio)
        + QStringLiteral(".txt");
}

QString GravaArquivoNFe(const QString& pasta, const QString& nome, const QString& conteudo)
{
    // The blank test is needed because an empty QDir path means the current directory, which would
    // pass the exists test.
    if (pasta.trimmed().isEmpty() || !QDir(pasta).exists())
        throw std::runtime_error(("A pasta de destino da NF-e não existe: " + pasta).toStdString());
    const QString caminho = QDir(pasta).filePath(nome);
    QSaveFile arquivo(caminho);
    const QByteArray bytes = format::toWindows1252(conteudo);
    // The steps short-circuit: after a short write, commit is not reached and QSaveFile discards
    // its temporary file, leaving an earlier file of that name as it was.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho + ": " + arquivo.errorString()).toStdString());
    return caminho;
}

QString UrlEmissorWebNFe(const QString& ip, const QString& porta)
{
    const QString host = ip.trimmed();
    static const QRegularExpression nome(
        QStringLiteral(R"(^[A-Za-z0-9]([A-Za-z0-9-]{0,62})(\.[A-Za-z0-9]([A-Za-z0-9-]{0,62}))*$)"));
    // A name or a dotted address: nothing that could carry a path, user or scheme.
    if (!nome.match(host).hasMatch())
        return {};
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,5}$"));
    const QString p = porta.trimmed();
    // The pattern limits the text to five digits, so toInt cannot overflow here and signs are
    // already refused. The address is rebuilt from the number, so "00080" comes out as 80.
    if (!digitos.match(p).hasMatch() || p.toInt() < 1 || p.toInt() > 65535)
        return {};
    return QStringLiteral("http://") + host + u':' + QString::number(p.toInt()) + QStringLiteral("/talvo-nfe/");
}

QString MontaInformacaoAdicionalNFe(const QString& tpnf, const QString& textoConsultas,
                                    const QList<RegistroNFe>& referencias, int tipoEmissor)
{
    QString info = textoConsultas.left(kTamanhoInformacao);
    if (tipoEmissor != 2 || !(tpnf == u"A" || tpnf == u"DE" || tpnf == u"DS"))
        return info;
    QString refs;
    if (!referencias.isEmpty()) {
        // Only the first reference decides the heading, though the loop below appends the
        // observacao of every one, with no separator of its own.
        const QString tipo = referencias.first()[QStringLiteral("TIPO")];
        if (tpnf == u"DS")
            refs = QStringLiteral("Entrada devolução referente a:");
        else if (tpnf == u"A" && tipo == u"D")
            refs = QStringLiteral("Saída devolução referente a:");
        else if (tipo == u"C")
            refs = QStringLiteral("Nota Complementar referente a:");
        if (tpnf == u"DS" || tpnf == u"A") {
            for (const RegistroNFe& r : referencias)
                refs += r[QStringLiteral("observacao")];
        }
    }
    // The second cut covers the joined text, so the references get what room remains: after 4300
    // characters and the blank, 43 are left.
    return (info.trimmed() + u' ' + refs.trimmed()).trimmed().left(kTamanhoInformacao);
}

ResultadoExportacaoNFe ExportaNFe(FonteNFe& fonte, const QList<qint64>& nronf, const QString& tpnf, double nfini,
                                  const ProgressoNFe& progresso)
{
    ResultadoExportacaoNFe resultado;
    const ParametrosNFe par = fonte.parametros();

    QList<NotaRequisitada> requisitadas;
    // Key 1 must be complete before cabecalhos runs, as that statement reads it. A sequence goes
    // in even when notaRequisitada finds nothing, but then it is not reported at the end.
    fonte.limpaChave(1);
    for (const qint64 seq : nronf) {
        fonte.insereChave(1, seq);
        if (auto nota = fonte.notaRequisitada(tpnf, seq))
            requisitadas << *nota;
    }

    const QList<RegistroNFe> cabecalhos = fonte.cabecalhos(tpnf);
    QSet<QString> processadas;
    QHash<QString, QString> motivos;
    QString corpo;
    int escritas = 0;
    // Both bounds start at opposite extremes so that the first note written replaces them; they
    // are read only when escritas is above zero.
    qint64 menor = 999999999;
    qint64 maior = 0;
    QString rotuloRomaneio;

    if (!cabecalhos.isEmpty()) {
        resultado.encontrouNotas = true;
        fonte.limpaChave(2);
        int feitas = 0;
        for (const RegistroNFe& nf : cabecalhos) {
            const QString id = nf[QStringLiteral("id_nota_fiscal")];
            // A number, so it lands in NUMERO where the views' readers look.
            fonte.insereChave(2, id.trimmed().toLongLong());
            resultado.idsNotaFiscal << id;
            // Other emitter types only collect the ids: no progress, text, archive row or file.
            if (par.tipoEmissor != 2)
                continue;
            if (progresso)
                progresso(++feitas);
            const QString seq = nf[QStringLiteral("sequencial_nota")].trimmed();
            qint64 numero = nf[QStringLiteral("nNF")].trimmed().toLongLong();
            // Numbers are taken in header order, before the layout is tried, so a refused note
            // still uses its number. Starting at 500 with the second of three notes refused, 500
            // and 502 are written.
            if (tpnf == u"F" && nfini > -1 && par.ambiente == 2) {
                numero = static_cast<qint64>(nfini);
                nfini += 1;
            }
            NotaNFeDados nota = fonte.dadosNota(tpnf, nf, numero);
            // Set after dadosNota so that both calls below see this header, whatever the source
            // put there.
            nota.cabecalho = nf;
            const QString info = fonte.informacaoAdicional(tpnf, nota, par.tipoEmissor);
            const TextoNotaNFe texto = MontaTextoNotaNFe(nota, tpnf, numero, info);
            if (!texto.ok()) {
                // Left out whole and listed with the situation, the other notes go on.
                motivos.insert(seq, texto.situacaoDesconhecida);
                continue;
            }
            // Keyed by the trimmed sequence, as motivos is, to match the trimmed lookup in the
            // final loop.
            processadas.insert(seq);
            menor = std::min(menor, numero);
            maior = std::max(maior, numero);
            // The archived copy carries its own first line with a count of 1; corpo takes the bare
            // text, since the file has a single first line with the total.
            fonte.arquivaTexto(tpnf, seq, CabecalhoArquivoNFe(1) + texto.texto);
            corpo += texto.texto;
            ++escritas;
            if (tpnf == u"F")
                rotuloRomaneio = QStringLiteral("(Romaneio_") + nf[QStringLiteral("SEQUENCIAL_ROMANEIO")].trimmed() + u')';
        }
        if (par.tipoEmissor == 2 && escritas > 0) {
            resultado.nomeArquivo = NomeArquivoNFe(menor, maior, fonte.usuarioBanco(), fonte.dataServidor(), rotuloRomaneio);
            resultado.caminhoArquivo = GravaArquivoNFe(par.pastaDestino, resultado.nomeArquivo,
                                                       CabecalhoArquivoNFe(escritas) + corpo);
        }
    }

    if (par.tipoEmissor == 2) {
        for (const NotaRequisitada& r : requisitadas) {
            // A requested note with no header row is listed with an empty reason; one refused by
            // the layout carries its situation.
            if (!processadas.contains(r.sequencia.trimmed()))
                resultado.semArquivo << NotaSemArquivo{
                    {r.sequencia, QStringLiteral("Nota: ") + r.nota, QStringLiteral("Série: ") + r.serie,
                     QStringLiteral("Destinatário: ") + r.destinatario},
                    motivos.value(r.sequencia.trimmed())};
        }
    }
    return resultado;
}

} // namespace talvo::edoc

namespace talvo::edoc {
bool AbreEmissorWebNFe(const ParametrosNFe& parametros, const AbridorUrl& abridor)
{
    const QString url = UrlEmissorWebNFe(parametros.ip, parametros.porta);
    if (url.isEmpty())
        return false;
    // The opener must hold a function: calling an empty std::function throws.
    return abridor(url);
}
} // namespace talvo::edoc
