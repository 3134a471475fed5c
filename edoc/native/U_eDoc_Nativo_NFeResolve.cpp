// The resolve of the native window's NF-e in processing: by their batch's receipt when the
// user wants the whole batch, otherwise each note by its key.

#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/fiscalkit/KitError.h"

#include <algorithm>

namespace talvo::edoc::nativo {

namespace {

const QColor kPreto(0, 0, 0);
const QColor kVermelho(255, 0, 0);

// One row of talvo_nfe.nota_fiscal as it stood when lerNotas read it. Nothing refreshes it
// afterwards, so situacao and semXml describe the note before any result of this resolve was
// applied.
struct NotaRecibo {
    int id = 0;
    QString chave;
    QString situacao;
    QString recibo;
    bool semXml = true;
};

// The filter is pasted into the SQL text and must hold exactly one bind, because only the first
// parameter receives a value. Fields are read by position, so the SELECT order and the push_back
// order have to change together. No matching row gives an empty vector.
std::vector<NotaRecibo> lerNotas(db::Database* banco, const QString& filtro, const QVariant& valor)
{
    db::Query q;
    q.SetDatabase(banco ? banco : &frame::Data_Base());
    // NVL2 yields 0 when arquivo_nfe holds something and 1 when it is null, so semXml becomes true
    // only for a note with no stored file.
    q.SQL().setLines({QStringLiteral("SELECT id_nota_fiscal, chave_acesso, situacao, numero_recibo,"),
                      QStringLiteral("       NVL2(arquivo_nfe, 0, 1) sem_xml"),
                      QStringLiteral("  FROM talvo_nfe.nota_fiscal WHERE ") + filtro});
    q.Params()[0]->SetValue(valor);
    q.Open();
    std::vector<NotaRecibo> r;
    for (; !q.Eof(); q.Next())
        r.push_back({q.Fields()[0]->AsInteger(), q.Fields()[1]->AsString(), q.Fields()[2]->AsString(),
                     q.Fields()[3]->AsString(), q.Fields()[4]->AsInteger() == 1});
    return r;
}

} // namespace

// Asks for one note by its key and returns the converted record. When the regular reader throws,
// the four values needed are cut straight out of the reply text.
TRetornoManager EnvioNFeNativo::consultarNFe(const QString& chave, int idNota)
{
    const QString resposta = kit_.ConsultarNF(chave);
    TRetornoManager protocolo;
    try {
        protocolo = LerRetornoConsultaDocumento(resposta);
    } catch (...) {
        protocolo = TRetornoManager{};
        // Without a cStat the protocol stays empty, and converterProtocoloNFe then throws because
        // an empty status is no integer. The call stands outside this try, so the error reaches
        // the caller, which logs it and goes on to the next note.
        if (resposta.contains(QLatin1String("cStat"))) {
            protocolo.situacao = ExtrairEntreTags(resposta, QStringLiteral("<cStat"), QStringLiteral("</cStat"));
            protocolo.protocolo = ExtrairEntreTags(resposta, QStringLiteral("<nProt"), QStringLiteral("</nProt"));
            protocolo.chaveAcesso = ExtrairEntreTags(resposta, QStringLiteral("<chNFe"), QStringLiteral("</chNFe"));
            protocolo.descricaoSituacao = ExtrairEntreTags(resposta, QStringLiteral("<xMotivo"), QStringLiteral("</xMotivo"));
        }
    }
    return retorno_.converterProtocoloNFe(protocolo, idNota);
}

// Failures end here as a red line and are not passed on, so one note's database error does not
// stop the caller's loop. The caller's XML step still runs after such a failure.
void EnvioNFeNativo::aplicarConsultaNFe(int, const QString&, TRetornoManager& resultado)
{
    try {
        static const QStringList emProcessamento{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                                 QStringLiteral("ENVIADA"), QStringLiteral("RECEBIDA")};
        // The answer is already converted: a note the authority still holds in processing is
        // applied as it is (it stays in processing; an EPEC note is sent again).
        if (emProcessamento.contains(resultado.situacao)) {
            log(QStringLiteral("Setando parâmetros ..."));
            log(QStringLiteral("Resolvendo NFe..."));
        }
        log(QStringLiteral("Processando retorno..."));
        // The status is written before the result line is logged, so a failed write leaves only
        // the error in the log. The true argument permits the new transmission of an EPEC note
        // that is still "P".
        retorno_.aplicarSituacaoNFe(resultado, true);
        retorno_.registrarRetornoNFe(resultado, QStringLiteral("NFe"));
    } catch (const std::exception& e) {
        log(textoErro(e), kVermelho);
    }
}

// Tries the batch route first and falls back to one query per note. The batch route needs a first
// note in "P" with a receipt, at least two notes on that receipt, an answer of 104 and the user's
// consent. If one of these is missing, or an error comes before the consent, the selected notes
// are resolved singly.
void EnvioNFeNativo::resolverNFeFacade(const std::vector<NotaSelecionada>& notas)
{
    if (limparLog)
        limparLog();
    const TFormaEmissao modo = modoAtual ? modoAtual() : TFormaEmissao{};
    if (modo.codigo != 1 && modo.codigo != 3) {
        if (mensagem)
            mensagem(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"), true);
        return;
    }
    bool loteResolvido = false;
    try {
        // Only the first selected note decides whether a batch is offered; the rest of the
        // selection matters only in the note-by-note route.
        const std::vector<NotaRecibo> atual =
            notas.empty() ? std::vector<NotaRecibo>{}
                          : lerNotas(banco_, QStringLiteral("id_nota_fiscal = :id"), notas.front().id_nota_fiscal);
        if (!atual.empty() && !atual.front().recibo.isEmpty() && atual.front().situacao == QLatin1String("P")) {
            const std::vector<NotaRecibo> lote =
                lerNotas(banco_, QStringLiteral("numero_recibo = :P_RECIBO"), atual.front().recibo);
            // The batch is every note in the table with this receipt, selected or not. With three
            // such notes the receipt is queried with a count of 3; a lone note gains nothing from
            // this route and is resolved by its key.
            if (lote.size() > 1) {
                const TRetornoRecibo recibo = consultarRecibo(atual.front().recibo, int(lote.size()));
                if (recibo.cStat == QLatin1String("104") && confirmar
                    && confirmar(QStringLiteral("Deseja resolver todos os documentos em \"Processamento\" deste mesmo "
                                                "Lote/Recibo?"))) {
                    // Set before the loop on purpose: if a later protocol throws, the catch below
                    // must not let the note-by-note route start after the user chose the batch.
                    loteResolvido = true;
                    for (const TRetornoManager& protocolo : recibo.protNFe) {
                        // Protocols are paired with notes by access key. The empty check keeps a
                        // note without a key from matching a protocol that also came without one.
                        const auto n = std::find_if(lote.begin(), lote.end(), [&](const NotaRecibo& x) {
                            return !x.chave.isEmpty() && x.chave == protocolo.chaveAcesso;
                        });
                        // Skips protocols of unknown notes and notes that had already left "P"
                        // when the batch was read, so a settled status is not written again.
                        if (n == lote.end() || n->situacao != QLatin1String("P"))
                            continue;
                        TRetornoManager resultado = retorno_.converterProtocoloNFe(protocolo, n->id);
                        aplicarConsultaNFe(n->id, n->chave, resultado);
                        if (n->semXml)
                            gravarXmlNFe(n->id, xmlAutorizado(n->chave));
                    }
                }
            }
        }
    } catch (...) {
        // the note-by-note resolve follows, unless the user had chosen the whole batch
    }
    if (!loteResolvido) {
        if (!validarSelecaoNFe(notas, QStringLiteral("R")))
            return;
        try {
            for (const NotaSelecionada& nota : notas) {
                // The row is read again for each note just before its query, so the key and the
                // missing-XML mark are not taken from the window's selection.
                const std::vector<NotaRecibo> linha = lerNotas(banco_, QStringLiteral("id_nota_fiscal = :id"), nota.id_nota_fiscal);
                const QString chave = linha.empty() ? QString() : linha.front().chave;
                if (!chave.isEmpty()) {
                    log(QStringLiteral("Consultando NFe ..."));
                    TRetornoManager resultado;
                    try {
                        resultado = consultarNFe(chave, nota.id_nota_fiscal);
                    } catch (const fiscalkit::KitError&) {
                        // A KitError leaves the loop, so the remaining notes are not queried,
                        // whereas a reply that fails conversion costs only its own note.
                        throw;
                    } catch (const std::exception& e) {
                        // a reply that cannot be converted: this note's line, then the next note
                        log(textoErro(e), kVermelho);
                        // The continue below jumps over the blank separator line at the end of the
                        // loop body, so it is written here.
                        log(QString());
                        continue;
                    }
                    aplicarConsultaNFe(nota.id_nota_fiscal, chave, resultado);
                    if (linha.front().semXml)
                        gravarXmlNFe(nota.id_nota_fiscal, xmlAutorizado(chave));
                } else {
                    log(QStringLiteral("Resolvendo NFe..."));
                    // A note without an access key has nothing to be looked up by, so it is put
                    // back to typing without asking the authority.
                    retorno_.setarNFeDigitacao(nota.id_nota_fiscal);
                    log(QStringLiteral("NFe Resolvida!!"));
                }
                log(QString());
            }
        } catch (const std::exception& e) {
            if (atualizarSelecao)
                atualizarSelecao();
            log(textoErro(e), kVermelho);
        }
    }
    try {
        // Reached after both routes, but not after a refused mode or selection, which return
        // earlier. A failing window callback is turned into a log line.
        if (atualizarSelecao)
            atualizarSelecao();
        if (aposResolver)
            aposResolver();
    } catch (const std::exception& e) {
        log(textoErro(e), kVermelho);
    }
}

} // namespace talvo::edoc::nativo
