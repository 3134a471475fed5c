/*
 * Takes selected CT-e through sending, resolving and cancelling, and stores each outcome.
 * BancoCTeOracle holds the SQL, the free functions turn manager answers into values, and FluxoCTe
 * drives both. transmitirCTe and resolverCTeSelecionados are its entry points: they validate, talk
 * to the manager and pass results to aplicarRetornoCTe, which writes the XML before the state.
 * Situations are letters: D typing, P processing, A authorized, G denied, C cancelled. Errors
 * travel as exceptions until a catch per CT-e or in the entry point logs them.
 */
#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocCTeTX2.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>

namespace talvo::edoc {

namespace {

const QString kCR = QStringLiteral("\r");

// ErroManager keeps its text as a QString; what() of other exceptions is read as UTF-8. Code that
// searches an error's wording, such as descartarCTe, depends on getting the text from here.
QString textoErro(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// A query bound to a connection and its SQL; a null `banco` falls back to the application's
// frame::Data_Base().
struct Comando {
    db::Query q;
    Comando(db::Database* banco, const QStringList& sql)
    {
        q.SetDatabase(banco ? banco : &frame::Data_Base());
        q.SQL().setLines(sql);
    }
    db::Param* p(const char* nome) { return q.ParamByName(QString::fromLatin1(nome)); }
};

// Runs one statement: `vincular` fills the parameters after the SQL is set and before ExecSQL. Any
// failure, binding included, is rethrown as ErroManager with `prefixo` in front of the text. An
// empty prefix passes the message on alone.
template <typename F>
void bloco(db::Database* banco, const QStringList& sql, const QString& prefixo, F&& vincular)
{
    try {
        Comando c(banco, sql);
        vincular(c);
        c.q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(prefixo + textoErro(e));
    }
}

QString cteConsultaChave(const QString& chave)
{
    return QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                          "emailtomador,dtCancelamento,dtAutorizacao,numero,serie&Filtro=chave=")
        + chave;
}

} // namespace

// ---------------------------------------------------------------- database steps

BancoCTeOracle::BancoCTeOracle(db::Database* banco)
    : banco_(banco)
{
}

// The commit is inside the block, so it also commits whatever else is pending on the same
// connection. The other steps with a commit in their SQL behave alike: do not call them in the
// middle of a transaction that may have to be rolled back.
void BancoCTeOracle::setarSituacaoCTeProcessamento(double idCte)
{
    bloco(banco_,
          {QStringLiteral(" begin "), QStringLiteral("   update talvo_fis.cte "),
           QStringLiteral("      set situacao = 'P', usuario_transmissao = trim(user) "),
           QStringLiteral("    where id_cte = :id_cte; "), QStringLiteral("   commit; "), QStringLiteral(" end; ")},
          QStringLiteral("Problemas ao setar a CTe em processamento") + kCR,
          [&](Comando& c) { c.p("id_cte")->SetAsFloat(idCte); });
}

// Contingency date and reason are kept only for form 5. With form 1, 7 or 8 both columns are set
// to NULL, so values from an earlier contingency do not linger, even though the parameters are
// bound in every case.
void BancoCTeOracle::setarFormaEmissaoCTe(double idCte, int forma, const QString& justificativa)
{
    // Server time, formatted exactly as the TO_DATE mask in the SQL expects: dd/MM/yyyy HH:mm:ss
    // here is dd/MM/YYYY HH24:MI:ss there.
    const QString data = frame::DataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    bloco(banco_,
          {QStringLiteral(" begin "), QStringLiteral("   update talvo_fis.cte c "),
           QStringLiteral("     SET c.contingencia_data = case when :p_forma_emissao <> 5 then NULL else "
                          "TO_DATE(:p_data_contingencia,'dd/MM/YYYY HH24:MI:ss') end "),
           QStringLiteral("        ,c.contingencia_justificativa = case when :p_forma_emissao <> 5 then NULL else :p_justificativa end "),
           QStringLiteral("        ,c.forma_emissao = :p_forma_emissao "), QStringLiteral("    where c.id_cte = :p_id_cte; "),
           QStringLiteral("    commit; "), QStringLiteral(" end; ")},
          QStringLiteral("Problemas ao setar a forma de Emissão do CTe! "), [&](Comando& c) {
              c.p("p_forma_emissao")->SetAsInteger(forma);
              c.p("p_data_contingencia")->SetAsString(data);
              c.p("p_justificativa")->SetAsString(justificativa);
              c.p("p_id_cte")->SetAsFloat(idCte);
          });
}

// A plain update with no commit of its own. aplicarRetornoCTe calls it before the state step,
// whose block commits on the same connection.
void BancoCTeOracle::gravarXmlCTe(double idCte, const QString& xml)
{
    bloco(banco_,
          {QStringLiteral(" update talvo_fis.cte "), QStringLiteral("    set arquivo_cte = :xml "),
           QStringLiteral("  where id_cte = :id_cte ")},
          QStringLiteral("Problemas ao setar o XML no CTe!") + kCR, [&](Comando& c) {
              c.p("xml")->SetAsMemo(xml);
              c.p("id_cte")->SetAsFloat(idCte);
          });
}

// dataAutorizacao must be text in the form dd/MM/yyyy HH:mm:ss, or TO_DATE fails and the state
// stays as it was.
void BancoCTeOracle::setarSituacaoCTeAutorizada(const TRetornoManager& r)
{
    bloco(banco_,
          {QStringLiteral(" begin"), QStringLiteral(" update talvo_fis.cte "), QStringLiteral("    set situacao = 'A' "),
           QStringLiteral("       ,data_autorizacao = TO_DATE(:data_autorizacao,'dd/MM/YYYY HH24:MI:ss') "),
           QStringLiteral("       ,numero_protocolo = :numero_protocolo"), QStringLiteral("  where id_cte = :id_cte;"),
           QStringLiteral(" commit; "), QStringLiteral(" end; ")},
          QStringLiteral("Problemas ao setar a CTe para Autorizada") + kCR, [&](Comando& c) {
              c.p("data_autorizacao")->SetAsString(r.dataAutorizacao);
              c.p("numero_protocolo")->SetAsString(r.protocolo);
              c.p("id_cte")->SetAsFloat(r.id_documento);
          });
}

// Works in two stages. The update runs between enable and disable of the replication mode, and the
// exception branch disables it too before raising, so an error cannot leave the mode on. Its
// commit comes before pkg_cte.cancelar_cte, so "G" is already stored when the package runs.
void BancoCTeOracle::setarSituacaoCTeDenegado(double idCte)
{
    bloco(banco_,
          {QStringLiteral(" begin "), QStringLiteral("   begin "), QStringLiteral("     talvo.pkg_rpl.enable_replication_mode; "),
           QStringLiteral("     update talvo_fis.cte set situacao = 'G' where id_cte = :id_cte; "),
           QStringLiteral("     commit; "), QStringLiteral("     talvo.pkg_rpl.disable_replication_mode; "),
           QStringLiteral("   exception "), QStringLiteral("     when others then "),
           QStringLiteral("       talvo.pkg_rpl.disable_replication_mode; "), QStringLiteral("       raise; "),
           QStringLiteral("   end; "), QStringLiteral("   talvo_fis.pkg_cte.cancelar_cte(:id_cte,sysdate,'G'); "),
           QStringLiteral("   commit; "), QStringLiteral(" end; ")},
          QStringLiteral("Problemas ao setar a CTe para Denegada") + kCR,
          [&](Comando& c) { c.p("id_cte")->SetAsFloat(idCte); });
}

// Going back to typing also resets forma_emissao to 1, so a CT-e sent in contingency starts again
// from the normal form.
void BancoCTeOracle::setarSituacaoCTeDigitacao(double idCte)
{
    bloco(banco_,
          {QStringLiteral(" begin "), QStringLiteral("   update talvo_fis.cte set situacao = 'D', forma_emissao = 1 "),
           QStringLiteral("    where id_cte = :id_cte; "), QStringLiteral("   COMMIT; "), QStringLiteral(" end; ")},
          QStringLiteral("Problemas ao setar a CTe em digitação") + kCR,
          [&](Comando& c) { c.p("id_cte")->SetAsFloat(idCte); });
}

// Stores state, XML and date between enable and disable of the replication mode, with the disable
// repeated in the exception branch. `cancelarNoPacote` adds the package cancellation as a second
// stage after that commit; without it only the CT-e row changes.
void BancoCTeOracle::setarSituacaoCTeCancelado(double idCte, const QString& xml, const QString& data, bool cancelarNoPacote)
{
    QStringList sql{QStringLiteral(" begin "), QStringLiteral("   begin "),
                    QStringLiteral("     talvo.pkg_rpl.enable_replication_mode; "),
                    QStringLiteral("     update talvo_fis.cte set situacao = 'C', xml_cancelamento = :xml_cancelamento, "),
                    QStringLiteral("            data_cancelamento = TO_DATE(:data_cancelamento,'dd/MM/YYYY HH24:MI:ss') "),
                    QStringLiteral("      where id_cte = :id_cte; "), QStringLiteral("     COMMIT; "),
                    QStringLiteral("     talvo.pkg_rpl.disable_replication_mode; "), QStringLiteral("   exception "),
                    QStringLiteral("     when others then "), QStringLiteral("       talvo.pkg_rpl.disable_replication_mode; "),
                    QStringLiteral("       raise; "), QStringLiteral("   end; ")};
    // The SQL is put together in pieces because the package call has to stand after the inner
    // block and before the final end.
    if (cancelarNoPacote)
        sql << QStringLiteral("   talvo_fis.pkg_cte.cancelar_cte(:id_cte, sysdate, 'C'); ") << QStringLiteral("   commit; ");
    sql << QStringLiteral(" end; ");
    bloco(banco_, sql, QStringLiteral("Problemas ao setar a CTe Cancelado") + kCR, [&](Comando& c) {
        c.p("xml_cancelamento")->SetAsMemo(xml);
        c.p("data_cancelamento")->SetAsString(data);
        c.p("id_cte")->SetAsFloat(idCte);
    });
}

// Records protocol, reason and user together with state "C". The empty prefix hands a database
// message to the caller unchanged.
void BancoCTeOracle::registrarCancelamentoCTe(double idCte, const QString& protocolo, const QString& justificativa)
{
    bloco(banco_,
          {QStringLiteral(" begin "),
           QStringLiteral("   UPDATE talvo_fis.cte SET numero_protocolo_cancelamento = :protocolo, "),
           QStringLiteral("          justificativa_cancelamento = :justificativa, usuario_cancelamento = trim(user), "),
           QStringLiteral("          situacao = 'C' "), QStringLiteral("    WHERE id_cte = :id_cte; "),
           QStringLiteral("   commit; "), QStringLiteral(" end; ")},
          QString(), [&](Comando& c) {
              c.p("protocolo")->SetAsString(protocolo);
              c.p("justificativa")->SetAsString(justificativa);
              c.p("id_cte")->SetAsFloat(idCte);
          });
}

QString BancoCTeOracle::justificativaCancelamentoCTe(double idCte)
{
    Comando q(banco_, {QStringLiteral("select t.justificativa_cancelamento from talvo_fis.cte t where t.id_cte = :id_cte")});
    q.p("id_cte")->SetAsFloat(idCte);
    q.q.Open();
    db::Field* f = q.q.FieldByName(QStringLiteral("justificativa_cancelamento"));
    // Eof is tested first, so the field's value is looked at only when there is a row. A missing
    // row and a null reason both give the default text, so the result is not empty for want of
    // data.
    return q.q.Eof() || f->IsNull() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : f->AsString();
}

// The user is set in the package before the cancellation, in the same block and therefore in the
// same session. The block has no commit of its own, unlike setarSituacaoCTeCancelado.
void BancoCTeOracle::cancelarCTeBanco(double idCte, const QString& data)
{
    bloco(banco_,
          {QStringLiteral(" begin "), QStringLiteral("   TALVO.PKG_TALVO.SET_USUARIO(USER); "),
           QStringLiteral("   talvo_fis.pkg_cte.cancelar_cte(:id_cte, :data_cancelamento, 'C'); "),
           QStringLiteral(" end; ")},
          QString(), [&](Comando& c) {
              c.p("id_cte")->SetAsFloat(idCte);
              c.p("data_cancelamento")->SetAsString(data);
          });
}

// True as soon as one receivable title of the CT-e has an amount received above zero; no titles,
// or only unpaid ones, give false.
bool BancoCTeOracle::cteComTituloRecebido(double idCte)
{
    Comando q(banco_, {QStringLiteral("select 1 from talvo_fis.cte_titulo_receber ctr "),
                       QStringLiteral(" where ctr.id_cte = :id_cte "),
                       QStringLiteral("   and talvo_fin.pkg_titulo_receber.valor_recebido_todos(ctr.sequencial_titulo_receber) > 0")});
    q.p("id_cte")->SetAsFloat(idCte);
    q.q.Open();
    return !q.q.Eof();
}

qint64 BancoCTeOracle::proximoLote()
{
    return frame::ProximoValorSequencia(QStringLiteral("talvo_fis.sq_cte_numero_lote"));
}

// When the query returns no row, the code itself is returned, so a log line still has something to
// show.
QString BancoCTeOracle::descricaoSituacao(const QString& situacao)
{
    Comando q(banco_, {QStringLiteral("select substr(talvo_fis.pkg_cte.descricao_situacao(:s), 1, 100) descricao from dual")});
    q.p("s")->SetAsString(situacao);
    q.q.Open();
    return q.q.Eof() ? situacao : q.q.FieldByName(QStringLiteral("descricao"))->AsString();
}

// Reads the selection from talvo.clausula_in under key 1, not from a parameter, so that table must
// hold the ids beforehand. "E" reports CT-e not in "D", "R" those not in "P", and both report CT-e
// with fechado = 0. With UNION ALL, a CT-e that fails both tests is listed twice;
// validarOperacaoCTe only asks whether the list is empty.
QStringList BancoCTeOracle::ctesForaDaSituacao(const QString& operacao)
{
    const QString select = QStringLiteral(" SELECT n.numero_documento, n.id_Cte ");
    const QString from = QStringLiteral("   FROM talvo_fis.cte n ");
    const QString where = QStringLiteral("  WHERE n.id_cte IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1) ");
    Comando q(banco_, {select, from, where, QStringLiteral("    AND (((:operacao = 'E') AND (n.situacao <> 'D')) "),
                       QStringLiteral("      OR ((:operacao = 'R') AND (n.situacao <> 'P'))) "),
                       QStringLiteral("  UNION ALL   "), select, from, where, QStringLiteral("    AND n.fechado = 0 ")});
    q.p("operacao")->SetAsString(operacao);
    q.q.Open();
    QStringList numeros;
    for (; !q.q.Eof(); q.q.Next())
        numeros << q.q.FieldByName(QStringLiteral("numero_documento"))->AsString();
    return numeros;
}

bool BancoCTeOracle::romaneioFaturadoComCTe()
{
    // Zero stands for no load list: the answer is false without a query, which also skips the
    // invoice check in validarOperacaoCTe.
    if (sequencialRomaneio == 0)
        return false;
    // Q_VerificaFat_NFe_CTe: trip orders on the load list's notes that carry a CT-e
    Comando q(banco_, {QStringLiteral("select cp.id_cte_viagem "),
                       QStringLiteral("  from talvo_fis.cte_viagem_pedido cp, talvo_mat.nota_saida ns "),
                       QStringLiteral(" where cp.sequencial_nota_saida = ns.sequencial_nota_saida "),
                       QStringLiteral("   and ns.sequencial_romaneio = :sequencial_romaneio "),
                       QStringLiteral("   and exists (select 1 from talvo_fis.cte c "),
                       QStringLiteral("                where c.id_cte_viagem_pedido = cp.id_cte_viagem_pedido)")});
    q.p("sequencial_romaneio")->SetAsFloat(sequencialRomaneio);
    q.q.Open();
    return !q.q.Eof();
}

// Returns the state and number of the invoice behind the CT-e, in that order. With no linked
// invoice both are empty, which validarOperacaoCTe counts as not authorized because the state is
// not "A".
QPair<QString, QString> BancoCTeOracle::notaDoCTe(double idCte)
{
    Comando q(banco_, {QStringLiteral("select n.situacao, n.id_nota_fiscal, n.numero_documento "),
                       QStringLiteral("  from talvo_fis.cte_viagem_pedido cp, talvo_mat.nota_saida ns, "),
                       QStringLiteral("       talvo_fis.cte c, talvo_nfe.nota_fiscal n "),
                       QStringLiteral(" where cp.sequencial_nota_saida = ns.sequencial_nota_saida "),
                       QStringLiteral("   and cp.id_cte_viagem_pedido = c.id_cte_viagem_pedido "),
                       QStringLiteral("   and ns.id_nota_fiscal = n.id_nota_fiscal "),
                       QStringLiteral("   and c.id_cte = :id_cte")});
    q.p("id_cte")->SetAsFloat(idCte);
    q.q.Open();
    if (q.q.Eof())
        return {};
    return {q.q.FieldByName(QStringLiteral("situacao"))->AsString(),
            q.q.FieldByName(QStringLiteral("numero_documento"))->AsString()};
}

// ---------------------------------------------------------------- pure readers

TFormaEmissao formaEmissaoCTe(int item)
{
    TFormaEmissao f;
    switch (item) {
    case 1:
        f.codigo = 5;
        f.descricao = QStringLiteral("FS-DA");
        break;
    case 2:
        f.codigo = 7;
        f.descricao = QStringLiteral("SVC-RS");
        break;
    case 3:
        f.codigo = 8;
        f.descricao = QStringLiteral("SVC-SP");
        break;
    default:
        f.codigo = 1;
        f.descricao = QStringLiteral("Normal");
    }
    return f;
}

// Reads the labelled parts from left to right, cutting the text after each label before looking
// for the next, so the order AMBIENTE, MODOATUAL, SCAN, NORMAL matters.
StatusServico lerStatusServicoCTe(const QString& retorno)
{
    StatusServico st;
    QString s = textoDepois(retorno, QStringLiteral("AMBIENTE="));
    st.ambiente = textoLimpo(textoAte(s, QStringLiteral("MODOATUAL")));
    s = textoDepois(s, QStringLiteral("MODOATUAL="));
    // The mode has no end mark, so its length comes from the word found in the first ten
    // characters. With "SVCRS SCAN=" the window holds SVCRS, five characters are taken and
    // itemModo becomes 2. No known word means length 0. The upper-cased copy serves only for this
    // test; modo is cut from the answer as received.
    const QString inicio = s.left(10).toUpper();
    int tamanho = 0;
    if (inicio.contains(QStringLiteral("NORMAL")))
        tamanho = 6;
    else if (inicio.contains(QStringLiteral("FSDA")))
        tamanho = 4;
    else if (inicio.contains(QStringLiteral("SVCRS")) || inicio.contains(QStringLiteral("SVCSP")))
        tamanho = 5;
    st.modo = textoLimpo(s.left(tamanho));
    static const QStringList palavras{QStringLiteral("Normal"), QStringLiteral("FSDA"), QStringLiteral("SVCRS"),
                                      QStringLiteral("SVCSP")};
    st.itemModo = static_cast<int>(palavras.indexOf(st.modo));
    s = textoDepois(s, QStringLiteral("SCAN="), 4);
    st.scan = textoLimpo(textoAte(s, QStringLiteral("NORMAL=")));
    s = textoDepois(s, QStringLiteral("NORMAL="), 4);
    st.sefaz = textoLimpo(textoAte(s, QStringLiteral("[Estatística]")));
    return st;
}

// Ignores case and outer blanks, so " fs " gives 1. An empty or unlisted value gives -1, meaning
// no item.
int itemModoAtual(const QString& valor)
{
    const QString v = valor.trimmed().toUpper();
    if (v == QLatin1String("NORMAL"))
        return 0;
    if (v == QLatin1String("FSDA") || v == QLatin1String("FS"))
        return 1;
    if (v == QLatin1String("SVCAN") || v == QLatin1String("SVCRS"))
        return 2;
    if (v == QLatin1String("EPEC"))
        return 3;
    return -1;
}

// Walks the dataset from its first row and leaves the cursor at the end, so a caller that needs
// the current row must restore it. A null or closed query gives an empty list, and the fields must
// include all five read here.
std::vector<CTeSelecionado> ctesDaSelecao(db::Query* selecao)
{
    std::vector<CTeSelecionado> r;
    if (!selecao || !selecao->Active())
        return r;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        r.push_back({selecao->FieldByName(QStringLiteral("ID_CTE"))->AsFloat(),
                     selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(),
                     selecao->FieldByName(QStringLiteral("SERIE"))->AsString(),
                     selecao->FieldByName(QStringLiteral("SITUACAO"))->AsString(),
                     selecao->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString()});
    return r;
}

ModoCTeManager lerModoCTe(const QString& retorno)
{
    const QString u = retorno.toUpper();
    // Any mode other than FSDA returns the default value, and the environment is then not read.
    if (!u.contains(QStringLiteral("MODOOPERACAO=FSDA")))
        return {};
    const int p = u.indexOf(QStringLiteral("AMBIENTE="));
    // Looks at the single character after the nine of "AMBIENTE=": "2" gives Homologação; another
    // character, or no such label, gives Produção.
    return {true, p >= 0 && u.mid(p + 9, 1) == QLatin1String("2") ? QStringLiteral("Homologação") : QStringLiteral("Produção")};
}

// Splits on any run of CR and LF, so both line endings work. 13 is the length of "ModoOperacao=".
// If several lines match, the last one wins, and none gives an empty text.
QString modoOperacaoDe(const QString& retorno)
{
    QString valor;
    for (const QString& linha : retorno.split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts))
        if (linha.trimmed().startsWith(QStringLiteral("ModoOperacao="), Qt::CaseInsensitive))
            valor = linha.trimmed().mid(13);
    return valor;
}

QPair<QString, QColor> linhaRetornoCTe(const TRetornoManager& r)
{
    const QString n = r.numero_documento;
    const QString s = r.situacao;
    // Tested before the general "P" case below: a CT-e in processing because of FS-DA is an
    // expected result and gets the success colour, while any other "P" gets the error colour. This
    // branch also leaves out the return code.
    if (s == QLatin1String("C") || (s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("FS-DA")))
        return {QStringLiteral("CTe: ") + n + QStringLiteral(" : Resultado: ") + r.descricaoRetorno, kCorSucesso};
    const QString texto =
        QStringLiteral("CTe: ") + n + QStringLiteral(" : Resultado: ") + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        return {texto, kCorErro};
    // Reached by "A" and by situations not named above; the latter keep the neutral progress
    // colour.
    return {texto, s == QLatin1String("A") ? kCorSucesso : kCorProgresso};
}

// The first two pieces are protocol and status; the rest is joined again because the message may
// contain the delimiter. With "," the text "123,135,Evento, registrado" gives 123, 135 and
// "Evento, registrado". Missing pieces come out empty, which validaRetornoCancelamentoCTe rejects.
RetornoCancelamentoCTe lerRetornoCancelamentoCTe(const QString& retorno, const QString& delimitador)
{
    RetornoCancelamentoCTe r;
    const QStringList partes = retorno.split(delimitador);
    r.protocolo = partes.value(0);
    r.cstat = partes.value(1);
    r.mensagem = partes.mid(2).join(delimitador);
    return r;
}

// ---------------------------------------------------------------- workflow

FluxoCTe::FluxoCTe(ManagerEdoc& manager, BancoCTe& banco)
    : manager_(manager)
    , banco_(banco)
{
}

void FluxoCTe::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

void FluxoCTe::aviso(const QString& texto)
{
    if (avisar)
        avisar(Aviso{texto});
}

// Runs every check instead of stopping at the first failure, so the user gets all notices in one
// go. Operation "E" is sending and "R" resolving. The result is false if any check failed.
bool FluxoCTe::validarOperacaoCTe(const std::vector<CTeSelecionado>& selecao, const QString& operacao)
{
    bool resultado = true;
    if (selecao.empty()) {
        aviso(QStringLiteral("Atenção! Selecione um CTe para prosseguir! "));
        resultado = false;
    }
    if (!banco_.ctesForaDaSituacao(operacao).isEmpty()) {
        aviso(operacao == QLatin1String("E")
                  ? QStringLiteral("Atenção! Somente é permitido enviar CTe fechado e em Digitação!") + kCR
                        + QStringLiteral("Utilize o botão resolver caso tenha CTe em Processamento.")
                  : QStringLiteral("Atenção! Somente é permitido resolver CTe em Processamento!") + kCR
                        + QStringLiteral("Utilize o botão enviar caso tenha CTe em Digitação."));
        resultado = false;
    }
    if (banco_.romaneioFaturadoComCTe()) {
        QStringList pendentes;
        for (const CTeSelecionado& c : selecao) {
            const auto nota = banco_.notaDoCTe(c.id_cte);
            if (nota.first != QLatin1String("A"))
                pendentes << QStringLiteral("CTe ") + c.numero_documento + QStringLiteral(" - NFe ") + nota.second;
        }
        // The invoices hold back sending only; resolving goes on even if one of them is not
        // authorized.
        if (operacao == QLatin1String("E") && !pendentes.isEmpty()) {
            aviso(QStringLiteral("Atenção! O(s) CTe(s) possuem NFe(s) que ainda não foram Autorizadas!") + kCR
                  + QStringLiteral("Verifique: ") + kCR + pendentes.join(u','));
            resultado = false;
        }
    }
    // Form 5 stores its reason with the CT-e, so sending needs one; text made only of blanks does
    // not count.
    if (operacao == QLatin1String("E") && forma.codigo == 5 && motivoContingencia.trimmed().isEmpty()) {
        aviso(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
        resultado = false;
    }
    return resultado;
}

// The user's send action from validation to the final re-marking. Exceptions end here as a log
// line, so the caller cannot tell success from failure by the return.
void FluxoCTe::transmitirCTe(const std::vector<CTeSelecionado>& selecao)
{
    try {
        if (!validarOperacaoCTe(selecao, QStringLiteral("E")))
            return;
        if (!selecao.empty() && consultarStatusServico)
            consultarStatusServico();
        if (limparLog)
            limparLog();
        enviarCTe(selecao);
        log(QString(), kCorProgresso);
        // When the insurance hook is set it runs in place of the re-marking, so that hook has to
        // take care of the selection; after an exception the re-marking is done in the catch.
        if (averbarCTeEnviados)
            averbarCTeEnviados(selecao);
        else if (remarcarSelecao)
            remarcarSelecao(selecao);
    } catch (const std::exception& e) {
        if (remarcarSelecao)
            remarcarSelecao(selecao);
        log(textoErro(e), kCorErro);
    }
}

// Stores the current form for the CT-e; `r` may be null, and when given it takes the form's
// description, which linhaRetornoCTe uses to recognise FS-DA.
void FluxoCTe::setarFormaEmissao(double idCte, TRetornoManager* r)
{
    banco_.setarFormaEmissaoCTe(idCte, forma.codigo, motivoContingencia);
    if (r)
        r->descricaoFormaEmissao = forma.descricao;
}

// Both database steps come before the text is written. The text is appended last, so if
// gerarTX2CTe throws, `linhas` is as it was, while the CT-e has already been marked "P".
// gerarTX2CTe must be set; enviarCTe checks that.
void FluxoCTe::prepararCTe(double idCte, QStringList& linhas)
{
    setarFormaEmissao(idCte, nullptr);
    banco_.setarSituacaoCTeProcessamento(idCte);
    linhas << gerarTX2CTe(idCte);
}

// Sends in one of two ways, chosen by versaoLayout: any layout but 4.00 puts all CT-e in one lot
// and reads the results by lot number, while 4.00 posts and consults them one by one. Returns the
// last result read, so with several CT-e it does not speak for the others.
TRetornoManager FluxoCTe::enviarCTe(const std::vector<CTeSelecionado>& selecao)
{
    // without the TX2 writer nothing is marked in processing
    if (!gerarTX2CTe)
        throw ErroManager(QStringLiteral("O texto TX2 do CTe não pôde ser gerado."));
    // Checked before any CT-e is touched: with automatic numbering on in the manager, the whole
    // send is refused.
    if (manager_.numeracaoAutomatica(QStringLiteral("CTE")) == QLatin1String("1"))
        throw ErroManager(QStringLiteral("Atenção! Operação não permitida!") + kCR
                          + QStringLiteral("    O ducumento CT-e está com numeração") + kCR
                          + QStringLiteral("      automática ativa no ManagerEdoc."));
    TRetornoManager ultimo;
    if (versaoLayout.trimmed() != QLatin1String("4.00")) {
        log(QStringLiteral("Montando lote de envio CTe..."));
        const qint64 lote = banco_.proximoLote();
        // Header of the lot; the text of each CT-e follows it, and all lines are joined with CRLF
        // and URL-encoded into the single field "arquivo".
        QStringList linhas{QStringLiteral("incluirenviCTe"), QStringLiteral("idLote=") + QString::number(lote),
                           QStringLiteral("versao=") + versaoLayout, QStringLiteral("salvarenviCTe"),
                           QStringLiteral("Formato=tx2")};
        bool algum = false;
        for (const CTeSelecionado& c : selecao) {
            if (validarTagsCTe && !validarTagsCTe(c.numero_documento, c.id_cte))
                continue;
            // a CT-e whose text cannot be written is logged; the others go on
            const int antes = int(linhas.size());
            try {
                prepararCTe(c.id_cte, linhas);
            } catch (const std::exception& e) {
                // Cuts the list back to its size before this CT-e, so no part of a failed one can
                // travel with the lot.
                linhas = linhas.mid(0, antes);
                log(textoErro(e), kCorErro);
                continue;
            }
            algum = true;
            log(QStringLiteral("CTe ") + c.numero_documento + QStringLiteral(" adicionado ao lote."));
        }
        if (algum)
            log(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"));
        // Not covered by the catches per CT-e: an exception here leaves enviarCTe and is logged by
        // transmitirCTe.
        manager_.validaException(manager_.postForm(QStringLiteral("/ManagerAPIWeb/cte/envia"),
            {{QStringLiteral("arquivo"), framework::CodificaURL(linhas.join(QStringLiteral("\r\n")))}}));
        const QString retorno = manager_.get(
            QStringLiteral("/ManagerAPIWeb/cte/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,emailtomador,"
                           "dtCancelamento,dtAutorizacao,nct,serie,nprotcanc,xmlcteautorizado&Visao=TspdCTe&Filtro=lote=")
            + QString::number(lote));
        // Results are matched by access key, so the selection is read again after the send when
        // the hook is set; otherwise the keys are those known before it.
        const std::vector<CTeSelecionado> atual = reabrirSelecao ? reabrirSelecao() : selecao;
        for (const QString& linha : retorno.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            // Field 1 counted from 0, the second in the Campos list of the query above. Changing
            // the order of Campos changes which field is taken as the key.
            const QString chave = linha.section(manager_.delimitador, 1, 1);
            const auto c = std::find_if(atual.begin(), atual.end(),
                                        [&](const CTeSelecionado& s) { return s.chave_acesso == chave; });
            if (c == atual.end())
                continue;
            try {
                ultimo = interpretarRetornoEnvio(c->id_cte, chave, false, forma.descricao, linha);
                // With resolver = false a "D" answer neither discards the CT-e at the manager nor
                // changes its state; only the resolve path does that.
                aplicarRetornoCTe(ultimo, false);
                exibirRetornoCTe(ultimo);
            } catch (const std::exception& e) {
                // Stores the form of emission again after a failed result. A second failure is
                // swallowed so that the log shows the first error.
                try {
                    setarFormaEmissao(c->id_cte, &ultimo);
                } catch (const std::exception&) {
                }
                log(textoErro(e), kCorErro);
            }
        }
        return ultimo;
    }
    // one request per CT-e, in the order the grid shows them
    const QStringList ordem = numerosNaOrdemDaGrade ? numerosNaOrdemDaGrade() : [&] {
        QStringList n;
        for (const CTeSelecionado& c : selecao)
            n << c.numero_documento;
        return n;
    }();
    for (const QString& numero : ordem) {
        const auto c = std::find_if(selecao.begin(), selecao.end(),
                                    [&](const CTeSelecionado& s) { return s.numero_documento == numero; });
        if (c == selecao.end())
            continue;
        QStringList linhas{QStringLiteral("Formato=tx2")};
        if (!validarTagsCTe || validarTagsCTe(c->numero_documento, c->id_cte)) {
            try {
                prepararCTe(c->id_cte, linhas);
            } catch (const std::exception& e) {
                log(textoErro(e), kCorErro);
                continue;
            }
            log(QStringLiteral("CTe ") + numero + QStringLiteral(" enviado a SEFAZ."));
            log(QStringLiteral("CTe ") + numero + QStringLiteral(" aguardando retorno da SEFAZ"));
        }
        // Stands outside the try blocks: an exception here ends the loop and the remaining CT-e
        // are not sent, while a failure in the consultation below is logged and the next CT-e
        // follows.
        manager_.validaException(manager_.postForm(QStringLiteral("/ManagerAPIWeb/cte/envia"),
            {{QStringLiteral("arquivo"), framework::CodificaURL(linhas.join(QStringLiteral("\r\n")))}}));
        try {
            ultimo = consultarCTe(c->chave_acesso, c->id_cte);
            // Only an authorization is stored and shown in this loop. A prepared CT-e with any
            // other answer stays in "P", the state that resolverCTeSelecionados works on.
            if (ultimo.situacao == QLatin1String("A")) {
                aplicarRetornoCTe(ultimo, false);
                exibirRetornoCTe(ultimo);
                log(QString());
            }
        } catch (const std::exception& e) {
            log(textoErro(e), kCorErro);
        }
    }
    return ultimo;
}

// Reads the state the manager holds for the key, without changing the database. The query is
// limited to one record and only the first line of the answer is parsed; the state's description
// comes from the database through the lambda.
TRetornoManager FluxoCTe::consultarCTe(const QString& chave, double idCte)
{
    TRetornoManager r;
    const QString retorno = manager_.get(cteConsultaChave(chave));
    lerRetornoConsulta(retorno.section(QStringLiteral("\r\n"), 0, 0), r, idCte, manager_.delimitador, aba,
                       [this](const QString& s) { return banco_.descricaoSituacao(s); });
    return r;
}

TRetornoManager FluxoCTe::interpretarRetornoEnvio(double idCte, const QString& chave, bool resolver, const QString& modo,
                                                  const QString& retorno)
{
    try {
        const QString u = retorno.toUpper();
        // FS-DA also needs "999" in the text, while CONTINGENCIA needs only "REGISTRADA".
        // resolverCTe passes an empty mode, so for it this is false.
        const bool registrada = (modo == QLatin1String("FS-DA") && u.contains(QStringLiteral("REGISTRADA"))
                                 && u.contains(QStringLiteral("999")))
            || (modo == QLatin1String("CONTINGENCIA") && u.contains(QStringLiteral("REGISTRADA")));
        TRetornoManager r;
        // When resolving, `retorno` is only the answer to the resolve request, so the data is
        // consulted afresh by key; when sending, the line already carries the fields.
        if (resolver)
            r = consultarCTe(chave, idCte);
        else
            lerRetornoConsulta(retorno, r, idCte, manager_.delimitador, aba,
                               [this](const QString& s) { return banco_.descricaoSituacao(s); });
        r.id_documento = idCte;
        // Comes after the parsing so that it overrides what was read: the CT-e stays in "P" with
        // code 999, and the mode in descricaoFormaEmissao makes linhaRetornoCTe show FS-DA as a
        // success.
        if (registrada) {
            r.codigoRetorno = QStringLiteral("999");
            r.situacao = QStringLiteral("P");
            r.descricaoSituacao = QStringLiteral("Processamento");
            r.descricaoRetorno = QStringLiteral("CTe emitido em Contingência ") + modo;
            r.descricaoFormaEmissao = modo;
        }
        return r;
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este CTe! Verifique! ") + kCR
                          + textoErro(e));
    }
}

void FluxoCTe::gravarXmlCTe(const TRetornoManager& r)
{
    QString xml = r.xmlDestinatario;
    // The document is fetched only if the result did not bring it. A failed fetch returns quietly,
    // so aplicarRetornoCTe can still store the state.
    if (xml.isEmpty()) {
        try {
            xml = manager_.get(QStringLiteral("/ManagerAPIWeb/cte/xml?ChaveNota=") + r.chaveAcesso);
        } catch (const std::exception&) {
            return;
        }
    }
    // a manager error in place of the document is not kept as the document
    if (xml.toUpper().contains(QStringLiteral("EXCEPTION")))
        xml = QStringLiteral("  ");
    if (!xml.isEmpty())
        banco_.gravarXmlCTe(r.id_documento, xml);
}

// Stores the outcome according to the situation letter; a letter not listed changes only the XML.
// r.id_documento has to be filled in, since the updates go by it.
void FluxoCTe::aplicarRetornoCTe(const TRetornoManager& r, bool resolver)
{
    gravarXmlCTe(r);
    const QString& s = r.situacao;
    if (s == QLatin1String("A"))
        banco_.setarSituacaoCTeAutorizada(r);
    else if (s == QLatin1String("G"))
        banco_.setarSituacaoCTeDenegado(r.id_documento);
    else if (s == QLatin1String("C"))
        setarSituacaoCTeCancelado(r.chaveAcesso, QStringLiteral("R"), r.id_documento);
    else if (s == QLatin1String("P"))
        banco_.setarSituacaoCTeProcessamento(r.id_documento);
    else if (s == QLatin1String("D") && resolver) {
        // The manager's copy goes first: if discarding throws, the database is not set back to
        // typing and the two do not drift apart.
        descartarCTe(r.chaveAcesso);
        banco_.setarSituacaoCTeDigitacao(r.id_documento);
    }
}

void FluxoCTe::exibirRetornoCTe(const TRetornoManager& r)
{
    const auto linha = linhaRetornoCTe(r);
    log(linha.first, linha.second);
}

// Resolves CT-e left in processing, with the normal form only. resolverCTe handles its own errors,
// so one failing CT-e does not stop the loop; the catch here is for the validation, the service
// status and the hooks.
void FluxoCTe::resolverCTeSelecionados(const std::vector<CTeSelecionado>& selecao)
{
    if (limparLog)
        limparLog();
    if (forma.codigo != 1) {
        aviso(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    try {
        if (!validarOperacaoCTe(selecao, QStringLiteral("R")))
            return;
        if (!selecao.empty() && consultarStatusServico)
            consultarStatusServico();
        for (const CTeSelecionado& c : selecao) {
            resolverCTe(c.id_cte, c.chave_acesso);
            log(QString());
        }
        if (averbarCTeEnviados)
            averbarCTeEnviados(selecao);
        else if (remarcarSelecao)
            remarcarSelecao(selecao);
    } catch (const std::exception& e) {
        if (remarcarSelecao)
            remarcarSelecao(selecao);
        log(textoErro(e), kCorErro);
    }
}

// Consults first and asks the manager to resolve only if the state is still open; a settled state
// goes straight to being stored. Errors are logged here and the last result read is returned.
TRetornoManager FluxoCTe::resolverCTe(double idCte, const QString& chave)
{
    TRetornoManager r;
    try {
        log(QStringLiteral("Consultando CTe ..."));
        r = consultarCTe(chave, idCte);
        // The empty entry covers an answer without a situation, which is treated as still open.
        static const QStringList aResolver{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                           QStringLiteral("ENVIADA"), QStringLiteral("REJEITADA")};
        if (aResolver.contains(r.situacao)) {
            log(QStringLiteral("Setando parâmetros ..."));
            log(QStringLiteral("Resolvendo CTe..."));
            try {
                const QString retorno = manager_.postForm(QStringLiteral("/ManagerAPIWeb/cte/resolve"),
                                                          {{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}});
                // Tested before validaException: while the service is stopped the CT-e is left as
                // it is, whereas an exception from this block would send it back to typing.
                if (servicoParalisado(retorno))
                    return r;
                manager_.validaException(retorno);
                r = interpretarRetornoEnvio(idCte, chave, true, QString(), retorno);
            } catch (const std::exception& e) {
                // With this error the manager does not have the CT-e, so there is nothing to
                // discard. For other errors it is discarded first, then the state returns to
                // typing in the database, and the rethrow lets the outer catch log the cause.
                if (!textoErro(e).contains(QStringLiteral("EspdManCTeHandleNotFoundException")))
                    descartarCTe(chave);
                banco_.setarSituacaoCTeDigitacao(idCte);
                throw;
            }
        } else if (r.descricaoRetorno.isEmpty()) {
            r.descricaoRetorno = QStringLiteral("CTe Resolvido, faça as correções e transmita novamente");
        }
        log(QStringLiteral("Processando retorno..."));
        // resolver = true is what lets a "D" result be discarded at the manager and returned to
        // typing.
        aplicarRetornoCTe(r, true);
        exibirRetornoCTe(r);
    } catch (const std::exception& e) {
        log(textoErro(e), kCorErro);
    }
    return r;
}

// Recognises the two stoppage messages in any letter case, and the second with or without its
// accent. It writes the log line itself, so a caller that gets true needs only to stop.
bool FluxoCTe::servicoParalisado(const QString& retorno)
{
    const QString u = retorno.toUpper();
    if (u.contains(QStringLiteral("PARALISADO MOMENTANEAMENTE"))) {
        log(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"), kCorErro);
        return true;
    }
    if (u.contains(QStringLiteral("PARALISADO SEM PREVISAO")) || u.contains(QStringLiteral("PARALISADO SEM PREVISÃO"))) {
        log(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"), kCorErro);
        return true;
    }
    return false;
}

void FluxoCTe::descartarCTe(const QString& chave)
{
    // Declared outside the try so that the catch can search the manager's answer as well as the
    // exception's text.
    QString retorno;
    try {
        retorno = manager_.postForm(QStringLiteral("/ManagerAPIWeb/cte/descarta"),
                                    {{QStringLiteral("chaveNota"), framework::CodificaURL(chave)}});
        manager_.validaException(retorno);
    } catch (const std::exception& e) {
        // Not found counts as done, so discarding twice does no harm. The word is cut short to
        // match both "encontrado" and "encontrada".
        if (retorno.contains(QStringLiteral("não foi encontrad")) || textoErro(e).contains(QStringLiteral("não foi encontrad")))
            return;
        throw ErroManager(QStringLiteral("Problemas ao descartar CTe do Manager e-Doc!") + textoErro(e));
    }
}

// Any failure gives an empty text instead of an exception, so the cancellation is still stored,
// just without its XML.
QString FluxoCTe::xmlCancelamentoCTe(const QString& chave)
{
    try {
        const QString retorno = manager_.get(
            QStringLiteral("/ManagerAPIWeb/cte/consulta?limite=1&Campos=xmlctecancelamento&Visao=TspdCTe&Filtro=chave=") + chave);
        manager_.validaException(retorno);
        return extrairProcEventoCTe(retorno);
    } catch (const std::exception&) {
        return {};
    }
}

// Takes the cancellation date from a fresh consultation; if that throws, nothing has been written
// yet. `tipo` "R" also runs the package cancellation, and any other value updates only the CT-e
// row.
void FluxoCTe::setarSituacaoCTeCancelado(const QString& chave, const QString& tipo, double idCte)
{
    const TRetornoManager c = consultarCTe(chave, idCte);
    const QString xml = xmlCancelamentoCTe(chave);
    banco_.setarSituacaoCTeCancelado(idCte, xml, c.dataCancelamento, tipo == QLatin1String("R"));
}

// Accepts status 101 or 135 and throws with the manager's message for any other, an empty one
// included. `mensagem` is filled before that test, so the caller has the text either way.
QString FluxoCTe::validaRetornoCancelamentoCTe(const QString& retorno, double idCte, const QString& justificativa,
                                               QString& mensagem)
{
    const RetornoCancelamentoCTe r = lerRetornoCancelamentoCTe(retorno, manager_.delimitador);
    mensagem = r.mensagem;
    if (r.cstat != QLatin1String("101") && r.cstat != QLatin1String("135"))
        throw ErroManager(r.mensagem);
    // Recorded before the success line is logged, so a database failure does not leave a success
    // in the log.
    banco_.registrarCancelamentoCTe(idCte, r.protocolo, justificativa);
    log(QString());
    log(r.mensagem, kCorSucesso);
    return r.cstat;
}

StatusServico FluxoCTe::statusServicoCTe()
{
    log(QStringLiteral("Consultando Status do Serviço..."));
    const QString retorno = manager_.get(QStringLiteral("/ManagerAPIWeb/cte/status"));
    manager_.validaException(retorno);
    return lerStatusServicoCTe(retorno);
}

QString FluxoCTe::alterarModoCTe(const QString& texto)
{
    if (limparLog)
        limparLog();
    log(QStringLiteral("Solicitando alteração de modo ..."));
    QString modo = texto;
    // The manager takes the mode without hyphens: "SVC-RS" goes out as "SVCRS". `texto` stays
    // unchanged for the comparison and the messages below.
    modo.remove(u'-');
    const QString retorno = manager_.get(QStringLiteral("/ManagerAPIWeb/cte/modo?Modo=") + modo.trimmed());
    log(QStringLiteral("recuperando retorno ..."));
    manager_.validaException(retorno);
    log(textoRetornoModo(retorno, manager_.delimitador));
    // FS-DA gets the longer message because its reason is still needed: validarOperacaoCTe refuses
    // to send with form 5 until it is given.
    if (texto.toUpper() != QLatin1String("FS-DA"))
        return QStringLiteral("Modo de Emissão alterado com sucesso para ") + texto;
    return QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + texto + kCR
        + QStringLiteral("Informe o Motivo da Contingência.");
}

} // namespace talvo::edoc
