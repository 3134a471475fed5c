/*
 * Sends, resolves and cancels CT-es and runs their cargo insurance, reaching the window only
 * through callbacks that are tested before use. Dataset rows become CTeSelecionado records; these
 * are validated, turned into TX2 and then XML, signed and sent by the kit. The reply is converted
 * to a status letter, and that letter picks the database update; a resolve joins the same path
 * from a consultation instead of a send. A cancellation keeps its writes in one transaction,
 * committed on an accepted reply or for a document issued outside the system, and rolled back on
 * an exception.
 */
#include "edoc/native/U_eDoc_Nativo_CTe.h"

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocCTeTX2.h"
#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

namespace talvo::edoc::nativo {

namespace {

const QColor kPreto(0, 0, 0);
const QColor kVerde(0, 128, 0);
const QColor kVermelho(255, 0, 0);

// A null pointer falls back to frame::Data_Base(), looked up at each call and not when the object
// is built.
db::Database* base(db::Database* b)
{
    return b ? b : &frame::Data_Base();
}

// A column absent from the query and a null value both give an empty string, so the numeric reads
// made from it yield 0 instead of raising: a null forma_emissao becomes 0, which is not the 3
// looked for before a cancellation.
QString campo(const db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Runs one statement or PL/SQL block, with vincular called after the text is set and before it
// executes. Any std::exception on the way leaves as ErroManager with prefixo in front of its text;
// an empty prefixo passes that text on alone.
void executar(db::Database* banco, const QStringList& sql, const QString& prefixo,
              const std::function<void(db::Query&)>& vincular)
{
    try {
        db::Query q;
        q.SetDatabase(base(banco));
        q.SQL().setLines(sql);
        vincular(q);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(prefixo + textoErro(e));
    }
}

// The block around a status that the replication must not see being written.
QStringList emModoReplicacao(const QStringList& corpo)
{
    // Opens two blocks and closes only the inner one: the caller appends what must run with the
    // mode off and then the last " end; ". The COMMIT comes before the mode is switched off, and
    // it also ends any transaction already open on the session. On an error the handler switches
    // the mode off and raises again, so the caller's appended statements are skipped.
    QStringList sql{QStringLiteral(" begin "), QStringLiteral("   begin "), QStringLiteral("     talvo.pkg_rpl.enable_replication_mode; ")};
    sql << corpo;
    sql << QStringLiteral("     COMMIT; ") << QStringLiteral("     talvo.pkg_rpl.disable_replication_mode; ")
        << QStringLiteral("   exception ") << QStringLiteral("     when others then ")
        << QStringLiteral("       talvo.pkg_rpl.disable_replication_mode; ") << QStringLiteral("       raise; ")
        << QStringLiteral("   end; ");
    return sql;
}

} // namespace

// Copies the rows into plain records, so that later steps can run statements or reopen the
// selection without depending on the dataset's cursor. The walk leaves the dataset on its first
// row, whatever row was current before.
std::vector<CTeSelecionado> ctesDaSelecao(db::Query* selecao)
{
    std::vector<CTeSelecionado> r;
    if (!temLinhas(selecao))
        return r;
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        CTeSelecionado c;
        c.id_cte = campo(selecao, "id_cte").toDouble();
        c.numero_documento = campo(selecao, "numero_documento");
        c.serie = campo(selecao, "serie");
        c.situacao = campo(selecao, "situacao");
        c.chave_acesso = campo(selecao, "chave_acesso");
        c.forma_emissao = campo(selecao, "forma_emissao").toInt();
        r.push_back(c);
    }
    selecao->First();
    return r;
}

// ---------------------------------------------------------------- statements

BancoCTeNativo::BancoCTeNativo(db::Database* banco)
    : BancoCTeOracle(banco)
    , banco_(banco)
{
}

void BancoCTeNativo::setarSituacaoCTeDenegado(double idCte)
{
    QStringList sql = emModoReplicacao({QStringLiteral("     update talvo_fis.cte set situacao = 'G' where id_cte = :id_cte; ")});
    // The package call follows the inner block, so it runs with the replication mode off, and it
    // needs a commit of its own because the one in that block has already passed.
    sql << QStringLiteral("   talvo_fis.pkg_cte.cancelar_cte(:id_cte,sysdate,'G'); ") << QStringLiteral("   commit; ")
        << QStringLiteral(" end; ");
    executar(banco_, sql, QStringLiteral("Problemas ao setar a CTe em digitação") + kCR,
             [&](db::Query& q) { q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte); });
}

// The nvl keeps the stored cancellation XML when the one given is null, while the date is
// overwritten. `data` must be text as dd/MM/yyyy HH:mm:ss. `cancelarNoPacote` is true when a
// reply's status is applied and false at the end of cancelarCTe, which has its own step for the
// package.
void BancoCTeNativo::setarSituacaoCTeCancelado(double idCte, const QString& xml, const QString& data, bool cancelarNoPacote)
{
    QStringList sql = emModoReplicacao(
        {QStringLiteral("     update talvo_fis.cte "), QStringLiteral("        set situacao = 'C', "),
         QStringLiteral("            xml_cancelamento = nvl(:xml_cancelamento, xml_cancelamento), "),
         QStringLiteral("            data_cancelamento = TO_DATE(:data_cancelamento,'dd/MM/YYYY HH24:MI:ss') "),
         QStringLiteral("      where id_cte = :id_cte; ")});
    if (cancelarNoPacote)
        sql << QStringLiteral("   talvo_fis.pkg_cte.cancelar_cte(:id_cte,sysdate,'C'); ") << QStringLiteral("   commit; ");
    sql << QStringLiteral(" end; ");
    executar(banco_, sql, QStringLiteral("Problemas ao setar a CTe Cancelado") + kCR, [&](db::Query& q) {
        q.ParamByName(QStringLiteral("xml_cancelamento"))->SetAsMemo(xml);
        q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsString(data);
        q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
    });
}

// Unlike the status blocks, this one has no COMMIT, so cancelarCTe can still roll it back together
// with the package call. It must therefore stay out of emModoReplicacao.
void BancoCTeNativo::gravarCancelamentoCTe(double idCte, const QString& protocolo, const QString& justificativa,
                                           const QString& data)
{
    executar(banco_,
             {QStringLiteral(" begin "), QStringLiteral("   update talvo_fis.cte "),
              QStringLiteral("      set numero_protocolo_cancelamento = :protocolo, "),
              QStringLiteral("          justificativa_cancelamento = :justificativa, "),
              QStringLiteral("          usuario_cancelamento = trim(user), "),
              QStringLiteral("          data_cancelamento = TO_DATE(:data_cancelamento,'dd/MM/YYYY HH24:MI:ss'), "),
              QStringLiteral("          situacao = 'C' "), QStringLiteral("    where id_cte = :id_cte; "),
              QStringLiteral(" end; ")},
             QString(), [&](db::Query& q) {
                 q.ParamByName(QStringLiteral("protocolo"))->SetAsString(protocolo);
                 q.ParamByName(QStringLiteral("justificativa"))->SetAsString(justificativa);
                 q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsString(data);
                 q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
             });
}

// Gives 0 for a null flag and also when the join finds no row, as for a CT-e without a category;
// cancelarCTe then goes on to the authority.
int BancoCTeNativo::documentoEmitidoForaSistema(double idCte)
{
    db::Query q;
    q.SetDatabase(base(banco_));
    q.SQL().setLines({QStringLiteral("select nvl(ct.documento_emitido_fora_sistema,0) documento_emitido_fora_sistema"),
                      QStringLiteral("  from talvo_fis.cte c, talvo_fis.categoria_cte ct"),
                      QStringLiteral(" where ct.id_categoria_cte = c.id_categoria_cte"),
                      QStringLiteral("   and c.id_cte = :id_cte")});
    q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields()[0]->AsInteger();
}

// ---------------------------------------------------------------- the CT-e

CTeNativo::CTeNativo(fiscalkit::KitCTe& kit, db::Database* banco)
    : banco(banco)
    , retorno(banco)
    , kit_(kit)
    , banco_(banco)
{
}

void CTeNativo::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

void CTeNativo::aviso(const QString& texto)
{
    if (avisar)
        avisar(texto);
}

// Leaves the generated text in cte.CTe, from where transmitirCTe takes it. The id and the key must
// already be set in `cte`.
void CTeNativo::montarTX2CTe(TCTe& cte)
{
    TX2CTe tx2(banco_);
    tx2.exibirLog = exibirLog;
    tx2.emailDestinatario = false;
    tx2.todosEmissoresDocAnterior = false;
    tx2.gerarTX2CTe(cte);
}

// The id is narrowed to int here, as it is in transmitirCTe, so ids have to stay within the range
// of an int.
bool CTeNativo::validarTagsCTe(const QString& chave, double idCte)
{
    TX2CTe tx2(banco_);
    tx2.exibirLog = exibirLog;
    return tx2.validaDadosCTe(chave, static_cast<int>(idCte));
}

bool CTeNativo::ufValida(const QString& uf)
{
    return UFValida(uf);
}

// The checks don't stop at the first failure: each one gives its own notice, and a single failure
// makes the result false. "E" asks for the sending rules; other letters get the resolve texts and
// skip the checks on the note and on the contingency reason.
bool CTeNativo::validarSelecaoCTe(const std::vector<CTeSelecionado>& selecao, const QString& operacao)
{
    bool resultado = true;
    const bool envio = operacao == QLatin1String("E");
    if (selecao.empty()) {
        aviso(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
        resultado = false;
    }
    // The query receives only the operation letter, not `selecao`, so its answer does not depend
    // on the vector passed in.
    if (!banco.ctesForaDaSituacao(operacao).isEmpty()) {
        aviso(envio ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!") + kCR
                          + QStringLiteral("Utilize o botão resolver caso tenha CTe em Processamento.")
                    : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!") + kCR
                          + QStringLiteral("Utilize o botão enviar caso tenha CTe em Digitação."));
        resultado = false;
    }
    // only the first selected CT-e of an invoiced load is looked at
    if (!selecao.empty() && banco.romaneioFaturadoComCTe()) {
        // The pair holds the note's status and its number. On a send, {"D", "123"} is refused with
        // a notice naming NFe 123, while {"A", "123"} passes; a resolve ignores the pair.
        const auto nota = banco.notaDoCTe(selecao.front().id_cte);
        if (envio && nota.first != QLatin1String("A")) {
            aviso(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!") + kCR
                  + QStringLiteral("Verifique: ") + kCR + QStringLiteral("CTe ") + selecao.front().numero_documento
                  + QStringLiteral(" - NFe ") + nota.second);
            resultado = false;
        }
    }
    // A reason made only of blanks counts as missing, and so does an unset motivoContingencia
    // callback.
    if (envio && modoCTe && modoCTe().descricao == QLatin1String("FS-DA")
        && (motivoContingencia ? motivoContingencia() : QString()).trimmed().isEmpty()) {
        aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        resultado = false;
    }
    return resultado;
}

// The log is cleared only after the selection passes, so a refused send leaves the previous run's
// lines on screen. On an exception the grid is refreshed before the error is logged, because some
// CT-es may already have changed status.
void CTeNativo::enviarCTeFacade(const std::vector<CTeSelecionado>& selecao)
{
    if (!validarSelecaoCTe(selecao, QStringLiteral("E")))
        return;
    try {
        if (limparLog)
            limparLog();
        TRetornoManager r;
        transmitirCTe(selecao, r);
        log(QString());
        if (processarAverbacao)
            processarAverbacao();
        else if (atualizarSelecao)
            atualizarSelecao();
    } catch (const std::exception& e) {
        if (atualizarSelecao)
            atualizarSelecao();
        log(textoErro(e), kVermelho);
    }
}

// Sends one CT-e at a time. A failure while preparing or sending throws and ends the batch,
// whereas a failure in handling a reply is only logged and the next CT-e follows. `resultadoFinal`
// keeps the last result handled without error, and stays as it came in when there was none.
void CTeNativo::transmitirCTe(const std::vector<CTeSelecionado>& selecao, TRetornoManager& resultadoFinal)
{
    QStringList ordem;
    // The grid's order decides the sending order and is matched to the selection by document
    // number. A grid number outside the selection is skipped, and a selected CT-e whose number the
    // grid does not list is not sent.
    if (numerosNaOrdemDaGrade)
        ordem = numerosNaOrdemDaGrade();
    else
        for (const CTeSelecionado& c : selecao)
            ordem << c.numero_documento;
    const TFormaEmissao modo = modoCTe ? modoCTe() : TFormaEmissao{};
    for (const QString& numero : ordem) {
        const auto c = std::find_if(selecao.begin(), selecao.end(),
                                    [&](const CTeSelecionado& s) { return s.numero_documento == numero; });
        if (c == selecao.end())
            continue;
        QStringList texto{QStringLiteral("Formato=tx2")};
        TCTe cte;
        cte.id_cte = static_cast<int>(c->id_cte);
        cte.chave_acesso = c->chave_acesso;
        // Comes before any write, so a CT-e that fails the tag check keeps its status and the
        // batch goes on.
        if (!validarTagsCTe(c->chave_acesso, c->id_cte))
            continue;
        TRetornoManager lido;
        try {
            setarFormaEmissaoCTe(cte);
            // The status is set to processing before the transmission and is not put back here if
            // the send fails. The outcome at the authority may then be unknown, and processing is
            // the status the resolve operation works on.
            banco.setarSituacaoCTeProcessamento(c->id_cte);
            montarTX2CTe(cte);
            texto << cte.CTe;
            log(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."));
            log(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"));
            QString xml = kit_.GerarXMLporTX2(texto.join(QStringLiteral("\r\n")));
            xml = kit_.AssinarCT(xml);
            const QString resposta = kit_.EnviarCTSincrono(xml);
            if (validaException)
                validaException(resposta);
            lido = LerRetornoEnvioLote(resposta);
            // A reply without a key takes the key of the CT-e that was sent, so the search for the
            // authorized file below still works.
            if (lido.chaveAcesso.isEmpty())
                lido.chaveAcesso = c->chave_acesso;
        } catch (const std::exception& e) {
            throw ErroManager(textoErro(e));
        }
        try {
            // the file's name is made of the key only when it is one
            static const QRegularExpression chave44(QStringLiteral("^[0-9]{44}$"));
            QFile autorizado(kit_.DiretorioXmlTomadorServico() + lido.chaveAcesso + QStringLiteral("-cte.xml"));
            // The key must also equal the selected CT-e's, otherwise the XML of another document
            // would be stored under this id. When one of these conditions fails only the XML is
            // left out; the reply is still converted and applied.
            if (lido.chaveAcesso == c->chave_acesso && chave44.match(lido.chaveAcesso).hasMatch() && autorizado.exists()
                && autorizado.open(QIODevice::ReadOnly)) {
                const QString xml = QString::fromUtf8(autorizado.readAll());
                if (!xml.isEmpty())
                    banco.gravarXmlCTe(c->id_cte, xml);
            }
            const TRetornoManager resultado = retorno.converterRetornoNFe(c->id_cte, lido, modo.descricao);
            // With false, a reply converted to "D" does not put the CT-e back to that status; only
            // a resolve does so.
            aplicarSituacaoCTe(resultado, false);
            registrarRetornoCTe(resultado);
            log(QString());
            resultadoFinal = resultado;
        } catch (const std::exception& e) {
            log(textoErro(e), kVermelho);
        }
    }
    // Runs once after the whole batch, and is not reached when a send throws.
    if (enviarEmailsAutorizados)
        enviarEmailsAutorizados();
}

// Stores the current mode on the CT-e and copies its description into `cte`, so it has to run
// before the TX2 is built from it. The contingency reason goes along only for code 5; other codes
// store an empty one.
void CTeNativo::setarFormaEmissaoCTe(TCTe& cte)
{
    const TFormaEmissao modo = modoCTe ? modoCTe() : TFormaEmissao{};
    cte.descricaoFormaEmissao = modo.descricao;
    const QString motivo = modo.codigo == 5 && motivoContingencia ? motivoContingencia() : QString();
    try {
        banco.setarFormaEmissaoCTe(cte.id_cte, modo.codigo, motivo);
    } catch (const ErroManager&) {
        // An ErroManager already carries text meant for the user, so it passes unchanged and does
        // not get the second prefix added below.
        throw;
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar a forma de Emissão do CTe! ") + textoErro(e));
    }
}

// Maps the converted letter to its update, and a letter outside the list writes nothing.
// `digitacao` tells the two callers apart: a "D" is written for a resolve (true) and ignored after
// a send (false). A "C" also runs the package's cancellation, since here the news comes from the
// authority and not from cancelarCTe.
void CTeNativo::aplicarSituacaoCTe(const TRetornoManager& r, bool digitacao)
{
    const QString& s = r.situacao;
    if (s == QLatin1String("A"))
        banco.setarSituacaoCTeAutorizada(r);
    else if (s == QLatin1String("G"))
        banco.setarSituacaoCTeDenegado(r.id_documento);
    else if (s == QLatin1String("C"))
        banco.setarSituacaoCTeCancelado(r.id_documento, r.XML.join(QLatin1Char('\n')), r.dataCancelamento, true);
    else if (s == QLatin1String("P"))
        banco.setarSituacaoCTeProcessamento(r.id_documento);
    else if (s == QLatin1String("D") && digitacao)
        banco.setarSituacaoCTeDigitacao(r.id_documento);
}

void CTeNativo::registrarRetornoCTe(const TRetornoManager& r)
{
    const auto linha = linhaRetornoCTe(r);
    log(linha.first, linha.second);
}

void CTeNativo::resolverCTeFacade(const std::vector<CTeSelecionado>& selecao)
{
    if (limparLog)
        limparLog();
    // With no mode callback the code counts as 1, so the resolve is allowed. The log has already
    // been cleared by this point, even when the mode is refused.
    if ((modoCTe ? modoCTe().codigo : 1) != 1) {
        aviso(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    if (!validarSelecaoCTe(selecao, QStringLiteral("R")))
        return;
    try {
        // resolverCTe catches its own errors, so one CT-e that fails does not keep the rest from
        // being consulted.
        for (const CTeSelecionado& c : selecao) {
            resolverCTe(c.id_cte, c.chave_acesso);
            log(QString());
        }
        // When an insurance step is set, it replaces the refresh rather than preceding it, so that
        // step has to bring the grid up to date itself.
        if (processarAverbacao)
            processarAverbacao();
        else if (atualizarSelecao)
            atualizarSelecao();
    } catch (const std::exception& e) {
        if (atualizarSelecao)
            atualizarSelecao();
        log(textoErro(e), kVermelho);
    }
}

// Errors are logged and not thrown. The caller then gets what was read so far, which is a default
// result if the consultation itself failed.
TRetornoManager CTeNativo::resolverCTe(double idCte, const QString& chave)
{
    TRetornoManager r;
    try {
        log(QStringLiteral("Consultando CTe ..."));
        r = consultarCTe(chave, idCte);
        static const QStringList emProcessamento{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                                 QStringLiteral("ENVIADA"), QStringLiteral("REJEITADA")};
        // The consult's answer is already converted; a second conversion would read its
        // letter as an authority code and fail, so it is applied as it is.
        if (emProcessamento.contains(r.situacao)) {
            log(QStringLiteral("Setando parâmetros ..."));
            log(QStringLiteral("Resolvendo CTe..."));
        } else if (r.descricaoRetorno.isEmpty()) {
            r.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        }
        log(QStringLiteral("Processando retorno..."));
        aplicarSituacaoCTe(r, true);
        registrarRetornoCTe(r);
    } catch (const std::exception& e) {
        log(textoErro(e), kVermelho);
    }
    return r;
}

// Returns a result whose status is already the converted letter, not the authority's number. When
// the reader fails on the reply, the code, protocol and reason are cut straight from its tags; a
// reply without cStat goes to the conversion with these empty.
TRetornoManager CTeNativo::consultarCTe(const QString& chave, double idCte)
{
    const QString resposta = kit_.ConsultarCT(chave);
    TRetornoManager lido;
    try {
        lido = LerRetornoConsultaDocumento(resposta);
    } catch (...) {
        lido = TRetornoManager{};
        if (resposta.contains(QLatin1String("cStat"))) {
            // the code stays a number: the conversion below turns it into the status letter
            lido.situacao = ExtrairEntreTags(resposta, QStringLiteral("<cStat"), QStringLiteral("</cStat"));
            lido.protocolo = ExtrairEntreTags(resposta, QStringLiteral("<nProt"), QStringLiteral("</nProt"));
            lido.descricaoSituacao = ExtrairEntreTags(resposta, QStringLiteral("<xMotivo"), QStringLiteral("</xMotivo"));
        }
    }
    if (lido.chaveAcesso.isEmpty())
        lido.chaveAcesso = chave;
    return retorno.converterProtocoloNFe(lido, idCte);
}

// ---------------------------------------------------------------- cancellation

bool CTeNativo::verificaSelecaoCancelamentoCTe(const std::vector<CTeSelecionado>& selecao)
{
    QStringList fora;
    bool scan = false;
    for (const CTeSelecionado& c : selecao) {
        if (c.situacao != QLatin1String("A"))
            fora << c.numero_documento;
        // One CT-e issued with form 3 is enough to require that mode for the whole selection.
        scan = scan || c.forma_emissao == 3;
    }
    // Tested before the empty selection, which cannot fill this list and so falls through to its
    // own notice.
    if (!fora.isEmpty()) {
        aviso(QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) ") + fora.join(u',')
              + QStringLiteral(" pois somente é permitido o cancelamento de CTe Autorizadas! "));
        return false;
    }
    if (selecao.empty()) {
        aviso(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
        return false;
    }
    // The code compared is the NF-e mode's, taken as 1 without a callback. With a form 3 CT-e
    // selected, mode 1 is refused and mode 3 passes; without one, the mode doesn't matter.
    if ((codigoModoNFe ? codigoModoNFe() : 1) != 3 && scan) {
        aviso(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe CTe selecionada "
                             "transmitida em Contigência SCAN "));
        return false;
    }
    return true;
}

bool CTeNativo::existeTituloBaixadoCTe(double idCte)
{
    return banco.cteComTituloRecebido(idCte);
}

int CTeNativo::documentoEmitidoForaSistema(double idCte)
{
    return banco.documentoEmitidoForaSistema(idCte);
}

// Runs the package's cancellation without committing in its own block, so that cancelarCTe decides
// the outcome once the authority has answered.
void CTeNativo::cancelarCTeBanco(double idCte, const QString& dataCancelamento)
{
    // A blank reason is replaced by the one stored for the CT-e, and the field keeps it:
    // cancelarCTe later sends this same field to the authority. When this step is skipped, the
    // caller must have filled the field beforehand.
    if (justificativa.trimmed().isEmpty())
        justificativa = banco.justificativaCancelamentoCTe(idCte);
    // the date goes to the package as a date, not as its text
    const QDateTime data = QDateTime::fromString(dataCancelamento, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    try {
        db::Query q;
        q.SetDatabase(base(banco_));
        q.SQL().setLines({QStringLiteral(" begin "), QStringLiteral("   TALVO.PKG_TALVO.SET_USUARIO(USER); "),
                          QStringLiteral("   talvo_fis.pkg_cte.cancelar_cte(:id_cte, :data_cancelamento, 'C'); "),
                          QStringLiteral(" end; ")});
        q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
        // Text that doesn't parse as dd/MM/yyyy HH:mm:ss is bound as it stands, which leaves its
        // conversion to the database.
        if (data.isValid())
            q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsDateTime(data);
        else
            q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsString(dataCancelamento);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(textoErro(e));
    }
}

// Only codes 101 and 135 count as a cancellation. Another code throws the authority's message
// before anything is recorded, and the catch in cancelarCTe rolls back what the package did, so a
// normal return means the record was written.
QString CTeNativo::validaRetornoCancelamentoCTe(const QString& protocolo, const QString& codigo, const QString& mensagem,
                                                const QString& justificativaCancelamento, double idCte,
                                                const QString& dataCancelamento)
{
    if (codigo != QLatin1String("101") && codigo != QLatin1String("135"))
        throw ErroManager(mensagem);
    banco.gravarCancelamentoCTe(idCte, protocolo, justificativaCancelamento, dataCancelamento);
    log(QString(), kVerde);
    log(mensagem, kVerde);
    return codigo;
}

// The refusals come first and touch nothing: a CT-e that is missing or not "A", one tied to an
// MDF-e, or one with a received title. Past them the order is processing status, package,
// authority, record, commit, and last the replicated status.
void CTeNativo::cancelarCTe(double idCte)
{
    // cancelarCTeBanco and gravarCancelamentoCTe resolve the same session, which is what puts
    // their writes in the transaction handled here.
    db::Database* sessao = base(banco_);
    db::Query q;
    q.SetDatabase(sessao);
    // The outer join on the state keeps a CT-e whose company has no matching state row; its `fuso`
    // is then empty. data_cancelamento_cte is the stored date or, when that is null, the
    // database's current time.
    q.SQL().setLines({QStringLiteral("select t.id_cte, t.justificativa_cancelamento, t.data_cancelamento, t.situacao,"),
                      QStringLiteral("       t.chave_acesso, e.cpf_cnpj CNPJ,"),
                      QStringLiteral("       nvl(t.data_cancelamento,sysdate) data_cancelamento_cte,"),
                      QStringLiteral("       es.fuso_horario fuso, t.numero_protocolo protocolo"),
                      QStringLiteral("  from talvo_fis.cte t, talvo_ven.entidade e, talvo_fis.empresa em, talvo_mat.estado es"),
                      QStringLiteral(" where e.id_entidade = t.emitente_id_entidade"),
                      QStringLiteral("   and em.codigo_empresa = t.codigo_empresa"),
                      QStringLiteral("   and es.uf(+) = em.uf"),
                      QStringLiteral("   and t.id_cte = :id_cte")});
    q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
    q.Open();
    if (q.IsEmpty() || campo(&q, "situacao") != QLatin1String("A")) {
        aviso(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"));
        return;
    }
    QString situacaoMDFe;
    if (verificarVinculoMDFe && verificarVinculoMDFe(idCte, situacaoMDFe)) {
        aviso(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação ")
              + QLatin1Char('"') + situacaoMDFe + QLatin1Char('"') + QStringLiteral("!"));
        return;
    }
    if (existeTituloBaixadoCTe(idCte)) {
        aviso(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a "
                             "baixa do Titulo se quiser continuar o Cancelamento!"));
        return;
    }
    // Stands outside the try block, so a failure here goes to the caller as it is, with no call to
    // `erro` and no rollback.
    banco.setarSituacaoCTeProcessamento(idCte);
    const QString chave = campo(&q, "chave_acesso");
    const QString protocolo = campo(&q, "protocolo");
    const QString fuso = campo(&q, "fuso");
    const QString data = q.FieldByName(QStringLiteral("data_cancelamento_cte"))->AsDateTime().toString(
        QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    try {
        if (cancelamento_nota) {
            log(QStringLiteral("Configurando Cancelamento..."));
            // A transaction that is already open is joined, so the commit or rollback below also
            // ends whatever it held before.
            if (!sessao->InTransaction())
                sessao->StartTransaction();
            cancelarCTeBanco(idCte, data);
        }
        // A document whose category marks it as issued outside the system has nothing to cancel at
        // the authority: what the package did is committed and the kit is not called.
        if (documentoEmitidoForaSistema(idCte) != 0) {
            if (sessao->InTransaction())
                sessao->Commit();
            return;
        }
        log(QStringLiteral("Carregando dados Cancelamento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        // `agora`, when set, supplies the event's time in place of the server's; it is formatted
        // together with the state's `fuso`.
        const QDateTime quando = agora ? agora() : frame::DataServidor();
        const QString resposta = kit_.CancelarCTEvento(chave, protocolo, justificativa, FormataDataHoraSefaz(quando, fuso),
                                                       QStringLiteral("1"));
        TRetornoManager evento = LerRetornoEvento(resposta);
        // the reader leaves the code and text of a CT-e event's infEvento as its status
        if (evento.codigoRetorno.isEmpty())
            evento.codigoRetorno = evento.situacao;
        if (evento.descricaoRetorno.isEmpty())
            evento.descricaoRetorno = evento.descricaoSituacao;
        const QString codigo = validaRetornoCancelamentoCTe(evento.protocoloCancelamento, evento.codigoRetorno,
                                                            evento.descricaoRetorno, justificativa, idCte,
                                                            evento.dataCancelamento);
        if (codigo == QLatin1String("101") || codigo == QLatin1String("135")) {
            // The commit must come before the status block, which commits on its own in
            // replication mode. If that block fails, the exception still leaves this method, but
            // the recorded cancellation stays because no transaction is open any more.
            if (sessao->InTransaction())
                sessao->Commit();
            banco.setarSituacaoCTeCancelado(idCte, evento.XML.join(QLatin1Char('\n')), evento.dataCancelamento, false);
        }
    } catch (const std::exception& e) {
        // The text is taken before the callback and the rollback run, and is thrown again last, so
        // the caller gets the first error and a session already rolled back.
        const QString texto = textoErro(e);
        if (erro)
            erro(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.") + kCR
                 + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
        if (sessao->InTransaction())
            sessao->Rollback();
        throw ErroManager(texto);
    }
}

// ---------------------------------------------------------------- cargo insurance

AverbacaoCTeNativa::AverbacaoCTeNativa(db::Database* banco)
    : averbacao(banco)
    , banco_(banco)
{
    averbacao.jaAverbadoComoSucesso = true;
}

// Puts the pending ids under key 1 of CLAUSULA_IN in place of those there. Pending ids 10 and 12
// become the rows (1, 10) and (1, 12), and the query at the end returns those two CT-es. With
// nothing pending, the key is left empty and so is the result.
std::vector<CTeSelecionado> AverbacaoCTeNativa::selecionarCTeAverbacaoPendente()
{
    db::Database* sessao = base(banco_);
    const std::vector<double> ids = averbacao.ctesPendentesAverbacao();
    {
        // Without this delete, the ids of the earlier selection would be picked up by the final
        // query along with the pending ones.
        db::Query q;
        q.SetDatabase(sessao);
        q.SQL().setLines({QStringLiteral("DELETE TALVO.CLAUSULA_IN WHERE CHAVE = :Chave")});
        q.ParamByName(QStringLiteral("Chave"))->SetAsInteger(1);
        q.ExecSQL();
    }
    for (double id : ids) {
        db::Query q;
        q.SetDatabase(sessao);
        q.SQL().setLines({QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (:Chave, :Numero)")});
        q.ParamByName(QStringLiteral("Chave"))->SetAsInteger(1);
        q.ParamByName(QStringLiteral("Numero"))->SetAsFloat(id);
        q.ExecSQL();
    }
    if (reabrirSelecao)
        reabrirSelecao();
    db::Query q;
    q.SetDatabase(sessao);
    // The alias NUMERO_DOCUMENTO is needed because ctesDaSelecao reads its columns by name and
    // takes an absent one as empty.
    q.SQL().setLines({QStringLiteral("SELECT C.ID_CTE, C.NUMERO_CTE NUMERO_DOCUMENTO, C.SERIE, C.SITUACAO, C.CHAVE_ACESSO, C.FORMA_EMISSAO"),
                      QStringLiteral("  FROM TALVO_FIS.CTE C"),
                      QStringLiteral(" WHERE C.ID_CTE IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral(" ORDER BY C.NUMERO_CTE")});
    q.Open();
    return ctesDaSelecao(&q);
}

// Insures the given selection first and then whatever is pending. Errors end in the log and do not
// reach the caller, and on both paths the window is given back the selection it passed in.
void AverbacaoCTeNativa::processarAverbacaoCTe(const std::vector<CTeSelecionado>& selecao)
{
    // Copied at each run, so a log callback set after construction is also the one the insurance
    // steps use.
    averbacao.exibirLog = exibirLog;
    try {
        averbacao.averbaCTes(selecao);
        // The pending list is read only after the first run has ended, so it reflects what that
        // run left pending.
        averbacao.averbaCTes(selecionarCTeAverbacaoPendente());
        // the marks are the user's, not the pending CT-e now under key 1
        if (atualizarSelecao)
            atualizarSelecao(selecao);
    } catch (const std::exception& e) {
        if (atualizarSelecao)
            atualizarSelecao(selecao);
        if (exibirLog)
            exibirLog(textoErro(e), kVermelho);
    }
}

} // namespace talvo::edoc::nativo
