/*
 * Checks a selection of notes and sends it to the authority, as a batch or as a single note. Both
 * sends follow the same path: mark the note as in processing, build its TX2, convert and sign the
 * XML, send it, query the receipt, store receipt and XML, then apply each protocol through
 * retorno_. The batch polls the receipt several times, the single send asks once. Callbacks
 * supplied by the window provide mode, log and messages, and failures inside the sends leave as
 * ErroManager.
 */
#include "edoc/native/U_eDoc_Nativo_NFeEnvio.h"

#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"

#include <QFile>

#include <algorithm>

namespace talvo::edoc::nativo {

namespace {

const QColor kVermelho(255, 0, 0);

} // namespace

// The kit and retorno are held by reference and must outlive this object. A null banco makes the
// queries here fall back to frame::Data_Base(). Most callbacks may stay empty, but montarTX2NFe is
// called without a check and must be set before a send.
EnvioNFeNativo::EnvioNFeNativo(fiscalkit::KitNFe& kit, RetornoNFeNativo& retorno, db::Database* banco)
    : kit_(kit)
    , retorno_(retorno)
    , banco_(banco)
    , escritor_(banco)
{
}

void EnvioNFeNativo::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

// Collects its warnings instead of stopping at the first, so one call may show several boxes; only
// the size limit returns at once. The result is true when no check failed.
bool EnvioNFeNativo::validarSelecaoNFe(const std::vector<NotaSelecionada>& selecao, const QString& operacao)
{
    auto aviso = [this](const QString& t) {
        if (mensagem)
            mensagem(t, true);
    };
    bool ok = true;
    if (selecao.empty()) {
        aviso(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        ok = false;
    }
    // The limit applies to sending alone: 50 notes pass, 51 are refused, and a resolve may take
    // more.
    if (operacao == QLatin1String("E") && selecao.size() >= 51) {
        aviso(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"));
        return false;
    }
    if (!escritor_.notasForaDaSituacao(selecao, operacao).isEmpty()) {
        if (operacao == QLatin1String("E"))
            aviso(QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!") + kCR
                  + QStringLiteral("Utilize o botão resolver caso tenha NFe em Processamento."));
        else
            aviso(QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!") + kCR
                  + QStringLiteral("Utilize o botão enviar caso tenha NFe em Digitação."));
        // the contingency reason is still asked for
        ok = false;
    }
    if (operacao == QLatin1String("E")) {
        const TFormaEmissao modo = modoAtual ? modoAtual() : TFormaEmissao{};
        // Mode 1 needs no reason. For other modes a reason made only of blanks counts as missing
        // because of the trim.
        if (modo.codigo != 1 && modo.MotivoContingencia.trimmed().isEmpty()) {
            aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
            ok = false;
        }
    }
    return ok;
}

// Stores the receipt in a PL/SQL block that commits by itself, so it must not be called while the
// same connection holds work that may still have to be rolled back.
void EnvioNFeNativo::gravarReciboNFe(int idNota, const QString& recibo)
{
    try {
        db::Query q;
        q.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
        // Replication mode is switched off on both ways out. The inner handler does it before
        // RAISE, since the error would otherwise skip the last line and leave the mode on.
        q.SQL().setLines({QStringLiteral("BEGIN"), QStringLiteral("  talvo.pkg_rpl.enable_replication_mode;"),
                          QStringLiteral("  BEGIN"),
                          QStringLiteral("    UPDATE talvo_nfe.nota_fiscal SET numero_recibo = :pNumeroRecibo"),
                          QStringLiteral("     WHERE id_nota_fiscal = :pIdNota;"), QStringLiteral("    COMMIT;"),
                          QStringLiteral("  EXCEPTION WHEN OTHERS THEN"),
                          QStringLiteral("    talvo.pkg_rpl.disable_replication_mode;"), QStringLiteral("    RAISE;"),
                          QStringLiteral("  END;"), QStringLiteral("  talvo.pkg_rpl.disable_replication_mode;"),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("pNumeroRecibo"))->SetAsString(recibo);
        q.ParamByName(QStringLiteral("pIdNota"))->SetAsInteger(idNota);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar o recibo na NFe! ") + kCR + textoErro(e));
    }
}

void EnvioNFeNativo::gravarXmlNFe(int idNota, const QString& xml)
{
    // An empty text means that no authorised file was found; leaving here keeps it from being
    // written as the note's XML.
    if (xml.isEmpty())
        return;
    try {
        escritor_.gravarXmlNFe(idNota, xml);
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar o XML na NFe!") + kCR + textoErro(e));
    }
}

// Reads the file the kit names after the access key. An empty key or a file that cannot be opened
// gives an empty string, which gravarXmlNFe ignores.
QString EnvioNFeNativo::xmlAutorizado(const QString& chave) const
{
    QFile f(kit_.DiretorioXmlDestinatario() + chave + QStringLiteral("-nfe.xml"));
    if (chave.isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

TRetornoRecibo EnvioNFeNativo::consultarRecibo(const QString& recibo, int notas)
{
    return LerRetornoConsultaRecibo(kit_.ConsultarRecibo(recibo), notas);
}

// Sends the selection as one batch and updates its entries in place. The returned record is that
// of the last protocol matched to a note, not a summary of the batch; it stays empty when the send
// is refused early or no protocol is applied.
TRetornoManager EnvioNFeNativo::transmitirLoteNFe(std::vector<NotaSelecionada>& selecao)
{
    TRetornoManager resultado;
    // Both refusals come before the loop, so no note has changed its status or number yet.
    if (remessaContaOrdemPendente && remessaContaOrdemPendente()) {
        log(frame::TraduzMensagem(QStringLiteral(
                "Não foi possível transmitir a nota. Para faturamentos do tipo Remessa por Conta e Ordem é necessário "
                "informar a Chave de Acesso da Nota de Venda do Adquirente no Fechamento do Romaneio e Fechar a Remessa.")),
            kVermelho);
        return resultado;
    }
    if (abaOrdemCompra) {
        bool entrada = false, saida = false;
        for (const auto& n : selecao)
            (n.tipo_documento == 0 ? entrada : saida) = true;
        if (entrada && saida) {
            if (mensagem)
                mensagem(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"),
                         false);
            return resultado;
        }
    }
    log(QStringLiteral("Montando lote de envio NFe..."));
    try {
        QStringList lote;
        int quantidade = 0;
        // Read once before the loop so that the notes of a batch take the same mode and reason.
        const TFormaEmissao modo = modoAtual ? modoAtual() : TFormaEmissao{};
        for (auto& nota : selecao) {
            // Only notes still in form "1" take on the current mode: with mode 3 a note in "1"
            // becomes "3", while a note already in another form keeps it.
            if (nota.forma_emissao == QLatin1String("1")) {
                retorno_.setarFormaEmissao(nota.id_nota_fiscal, modo.codigo, modo.MotivoContingencia);
                nota.forma_emissao = QString::number(modo.codigo);
            }
            retorno_.setarNFeProcessamento(nota.id_nota_fiscal);
            nota.situacao = QStringLiteral("P");
            retorno_.validarRegraTransportadora(nota.id_nota_fiscal);
            // The numbering is refreshed before the window callback and the log line, which both
            // use this entry. An exception on any note ends the loop, and nothing of the batch is
            // sent.
            escritor_.atualizarNumeracaoNota(nota);
            if (atualizarNumeracaoNFe)
                atualizarNumeracaoNFe(nota);
            lote << montarTX2NFe(nota.id_nota_fiscal);
            log(QStringLiteral("NFe ") + nota.numero_documento + QStringLiteral(" adicionado ao lote."));
            ++quantidade;
        }
        log(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
        const QString xml = kit_.ConverterLoteParaXml(lote.join(QStringLiteral("\r\n")), fiscalkit::lkTXTDataSet, 0,
                                                      QStringLiteral("pl_009o"));
        const QString resposta = kit_.EnviarNF(QStringLiteral("1"), kit_.AssinarNota(xml), 0);
        TRetornoManager envio;
        // A reply that cannot be read, or that validaException refuses, ends the batch here,
        // before any receipt is queried.
        try {
            envio = LerRetornoEnvioLote(resposta);
            if (validaException)
                validaException(resposta);
            log(QStringLiteral("Processando retorno..."));
        } catch (const std::exception& e) {
            throw ErroManager(textoErro(e));
        }

        TRetornoRecibo recibo;
        // A failed query leaves recibo as it was, so it simply uses up one attempt and the loop
        // goes on.
        auto consulta = [&] {
            try {
                recibo = consultarRecibo(envio.recibo, quantidade);
            } catch (...) {
                // the notes stay in processing for the resolve
            }
        };
        if (esperar)
            esperar(5000);
        consulta();
        // With the defaults there are at most three queries, after about 5, 10 and 15 seconds of
        // waiting: the one above plus FNumeroTentativas = 2 here. A cStat of 104 ends the loop
        // early.
        for (int feitas = 0; recibo.cStat != QLatin1String("104") && feitas < FNumeroTentativas; ++feitas) {
            if (esperar)
                esperar(FIntervaloConsultaSefaz);
            consulta();
        }

        // Receipt and XML are stored before cStat is looked at, so the receipt is kept even for a
        // batch whose processing has not finished.
        for (const auto& nota : selecao) {
            if (!envio.recibo.isEmpty())
                gravarReciboNFe(nota.id_nota_fiscal, envio.recibo);
            gravarXmlNFe(nota.id_nota_fiscal, xmlAutorizado(nota.chave_acesso));
        }
        if (recibo.cStat != QLatin1String("104")) {
            log(recibo.xMotivo);
        } else {
            for (const TRetornoManager& protocolo : recibo.protNFe) {
                // Protocols are matched by access key, so their order in the reply does not
                // matter. Notes without a key never match, and a protocol that belongs to no
                // selected note is skipped.
                const auto nota = std::find_if(selecao.begin(), selecao.end(), [&](const NotaSelecionada& n) {
                    return !n.chave_acesso.isEmpty() && n.chave_acesso == protocolo.chaveAcesso;
                });
                if (nota == selecao.end())
                    continue;
                const TFormaEmissao atual = modoAtual ? modoAtual() : TFormaEmissao{};
                resultado = retorno_.converterRetornoNFe(nota->id_nota_fiscal, protocolo, atual.descricao);
                retorno_.aplicarSituacaoNFe(resultado, true);
                retorno_.registrarRetornoNFe(resultado, QStringLiteral("NFe"));
            }
        }
    } catch (const std::exception& e) {
        throw ErroManager(textoErro(e));
    }
    // Also runs when the receipt never reached 104, but not after an early refusal or an
    // exception.
    if (aposEnvio)
        aposEnvio();
    return resultado;
}

// Sends one note with a single receipt query and no waiting. An empty record comes back when the
// send is not accepted or the receipt brings no protocol, and in both cases no new status is
// applied to the note.
TRetornoManager EnvioNFeNativo::transmitirNFeUnica(int idNota)
{
    TRetornoManager retorno;
    try {
        log(QStringLiteral("Envio NFe..."));
        retorno_.setarNFeProcessamento(idNota);
        // The extra line goes after the note's TX2 on a line of its own, hence the leading line
        // break.
        const QString tx2 = montarTX2NFe(idNota) + QStringLiteral("\r\nignorarmodo=true");
        log(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"));
        const QString xml = kit_.ConverterLoteParaXml(tx2, fiscalkit::lkTXTDataSet, 0, QStringLiteral("pl_009o"));
        const QString resposta = kit_.EnviarNF(QStringLiteral("1"), kit_.AssinarNota(xml), 0);
        // Checked before parsing, so a refused request raises the window's error instead of being
        // read as a normal reply.
        if (validaException)
            validaException(resposta);
        const TRetornoManager envio = LerRetornoEnvioLote(resposta);
        log(QStringLiteral("Processando retorno..."));
        // Any code but 103 means there is no receipt to follow. The reason is recorded as a result
        // line, and the numbering is read first only to give that line its note number.
        if (envio.situacao != QLatin1String("103")) {
            // the result record is still empty here: the reply's own code and reason say why
            NotaSelecionada nota;
            nota.id_nota_fiscal = idNota;
            escritor_.atualizarNumeracaoNota(nota);
            TRetornoManager linha;
            linha.numero_documento = nota.numero_documento;
            linha.codigoRetorno = envio.situacao;
            linha.descricaoRetorno = envio.descricaoSituacao;
            retorno_.registrarRetornoNFe(linha, QStringLiteral("NFe"));
            return retorno;
        }
        const TRetornoRecibo recibo = consultarRecibo(envio.recibo, 1);
        // The loop variable is a copy because its XML is filled in below, before
        // converterRetornoNFe receives it.
        for (TRetornoManager protocolo : recibo.protNFe) {
            if (!envio.recibo.isEmpty())
                gravarReciboNFe(idNota, envio.recibo);
            const QString proc = xmlAutorizado(protocolo.chaveAcesso);
            gravarXmlNFe(idNota, proc);
            protocolo.XML = proc.isEmpty() ? QStringList{} : QStringList{proc};
            const TFormaEmissao atual = modoAtual ? modoAtual() : TFormaEmissao{};
            retorno = retorno_.converterRetornoNFe(idNota, protocolo, atual.descricao);
            retorno_.aplicarSituacaoNFe(retorno, true);
            retorno_.registrarRetornoNFe(retorno, QStringLiteral("NFe"));
        }
    } catch (const std::exception& e) {
        throw ErroManager(textoErro(e));
    }
    return retorno;
}

} // namespace talvo::edoc::nativo
