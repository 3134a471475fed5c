// TALVO_FIN.PKG_TITULO_RECEBER: amounts of a receivable title as the lists and
// editors show them, read from the title and its receipts (TALVO_FIN.RECEBIMENTO_TITULO).
//
// FORMATANUMEROTITULORECEBER(empresa, numero, parcela, separador, formato): the title
// number as printed, "<numero><separador><parcela>", the instalment zero-filled to the
// length of a format made of zeros ("00" -> "03"). Without an instalment the number
// stands alone. Given neither separator nor format, the company's own
// (SEPARADOR_SUFIXO_PARCELA, FORMATO_SUFIXO_PARCELA of TALVO_FIN.PARAMETROS) are used.
// VALOR_LIQUIDADO(titulo, data, indice): what was received up to that date, by
// receipts that are neither reversed nor of a cancelling settlement type ("X").
// VALOR_RECEBIDO_TODOS(titulo): everything received so far, whatever the date.
// VALOR_CANCELADO(titulo): what left the title through cancelling settlements.
// VALOR_ABERTO(titulo, data): value less rebate, received and cancelled; never
// below 0.
// VALOR_MULTA(titulo, data), VALOR_MORA(titulo, data): the fine and the interest at
// that date, as the title's slip states them under the company's CALCULO_MULTA and
// CALCULO_MORA (EncargosTitulo.h); 0 while not late or nothing is open.
// VALOR_ATUALIZADO(titulo, data): the open value plus those two.
// VALOR_DESCONTO(titulo, data): the early-payment discount on what is open at that
// date, as the settlement gives it up to the discount date (EncargosTitulo.h): the
// rebate back in its base where the title's company books the rebate as a discount.
// GERANOSSONUMERO(titulo): gives a title without a bank number ("." or empty) the next
// one of its collecting bank (the correspondent when it has one): counted on the
// bank's NUMERO_BOLETO when the bank numbers per bank ("B", also when unset), on the
// account's when it numbers per account ("C"), never below the account's range start.
// The counter's row stays locked to the caller's commit. A title that has its number
// keeps it.
// POSSUI_RETIRADA_BANCO(titulo): 1 when the title carries the company's instruction
// that withdraws a title from the bank (CODIGO_INSTRUCAO_CANCELAMENTO of the sales
// parameters), else 0.
// GERA_TITULO_COMPLEMENTAR(titulo, numero, conta contabil, especie, banco, conta,
// vencimento, origem processo, tipo valor): a new title of the same customer,
// company and species for the source title's open ("VA") or updated ("VT") value,
// related to it by a conversion whose item has ORIGEM "B" (slip).
// EXCLUI_TITULO_COMPLEMENTAR(titulo): undoes those conversions and their titles.
// CODIGO_TRANSACAO(titulo, tipo): the accounting transaction of the title's latest
// invoice receipt under a settlement type of that TIPO; null when none.

#include "database/packages/CallMemo.h"
#include "database/packages/EncargosTitulo.h"
#include "database/packages/PackageSupport.h"
#include "database/packages/SaldosTitulos.h"

#include <QDateTime>

#include <cmath>

namespace talvo::database {

namespace {

double arredonda2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

QVariant hoje(oracle::Connection& c)
{
    return scalar(c, "SELECT TRUNC(SYSDATE) FROM DUAL");
}

// TRUNC(SYSDATE) from the session's clock, as SYSDATE makes it, without a statement: a
// list asks for it on every row.
QVariant hoje(const oracle::CallContext& c)
{
    const QDateTime agora = c.session.fixedNow.isValid() ? c.session.fixedNow : QDateTime::currentDateTime();
    return QDateTime(agora.date(), QTime(0, 0));
}

// Every table a settlement is recorded in counts: the bank receipts (by their gross
// value when the movement left VALOR empty), the directly posted settlements and the
// cheque settlements. Deleting the rows (a reversal) opens the title again. One
// statement gives both sums, since the lists ask for them on every row: what was
// received up to the date, and what left through cancelling settlements (type "X").
// The receipts of the titles `onde` names (one title's, or every title's).
std::string recebimentos(const char* onde)
{
    return std::string("SELECT R.SEQUENCIAL_TITULO_RECEBER, NVL(R.VALOR, R.VALOR_BRUTO) VALOR, R.CODIGO_TIPO_BAIXA, R.DATA "
                       "FROM TALVO_FIN.RECEBIMENTO_TITULO R WHERE ")
        + onde + " NVL(R.CANCELADO, 0) = 0 "
                 "UNION ALL SELECT R.SEQUENCIAL_TITULO_RECEBER, R.VALOR_BRUTO VALOR, R.CODIGO_TIPO_BAIXA, R.DATA "
                 "FROM TALVO_FIN.RECEBIMENTO_FATURA R WHERE "
        + onde + " R.VALOR_BRUTO IS NOT NULL "
                 "UNION ALL SELECT R.SEQUENCIAL_TITULO_RECEBER, R.VALOR_BRUTO VALOR, R.CODIGO_TIPO_BAIXA, R.DATA "
                 "FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R WHERE "
        + onde + " R.VALOR_BRUTO IS NOT NULL";
}
const char* const kLiquidado = "SUM(CASE WHEN NVL(T.TIPO, ' ') <> 'X' AND TRUNC(R.DATA) <= TRUNC(?2) THEN R.VALOR END)";
const char* const kCancelado = "SUM(CASE WHEN NVL(T.TIPO, ' ') = 'X' THEN R.VALOR END)";
const char* const kTipoBaixa = " R, TALVO_FIN.TIPO_BAIXA T WHERE T.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA";

// The sums of the titles `onde` names: one title's (?1), or every title's by its key.
std::string somasRecebido(const char* onde, const char* chave, const char* porTitulo)
{
    return std::string("SELECT ") + chave + "NVL(" + kLiquidado + ", 0) LIQUIDADO, NVL(" + kCancelado
        + ", 0) CANCELADO FROM (" + recebimentos(onde) + ")" + kTipoBaixa + porTitulo;
}

const std::string& textoRecebido()
{
    static const std::string sql = somasRecebido("R.SEQUENCIAL_TITULO_RECEBER = ?1 AND", "", "");
    return sql;
}

using Recebido = RecebidoTitulo;

Recebido somaRecebimentos(oracle::Connection& c, const QVariant& titulo, const QVariant& data)
{
    oracle::KeptStatement st(c, textoRecebido());
    st->bind(1, titulo);
    st->bind(2, data);
    Recebido r;
    if (st->step()) {
        r.liquidado = st->value(0).toDouble();
        r.cancelado = st->value(1).toDouble();
    }
    return r;
}

// The title's columns the amounts are worked from.
const char* const kColunasTitulo = "T.VALOR, NVL(T.ABATIMENTO, 0), NVL(T.MULTA, 0), NVL(T.MORA_DIARIA, 0), "
                                   "T.DATA_VENCIMENTO, "
                                   "(SELECT MAX(C.CALCULO_MORA) FROM TALVO.CONFIG_TALVO C), "
                                   "(SELECT MAX(C.CALCULO_MULTA) FROM TALVO.CONFIG_TALVO C)";

using Titulo = TituloReceber;

// A title's row of the statements below (its columns from `n` on) as the amounts read it.
Titulo tituloDaLinha(oracle::Statement& st, int n)
{
    Titulo t;
    t.existe = true;
    t.valor = st.value(n).toDouble();
    t.abatimento = st.value(n + 1).toDouble();
    t.multa = st.value(n + 2).toDouble();
    t.mora = st.value(n + 3).toDouble();
    t.vencimento = st.value(n + 4).toDateTime().date();
    t.calculoMora = st.value(n + 5).toString();
    t.calculoMulta = st.value(n + 6).toString();
    return t;
}

Recebido somasDaLinha(oracle::Statement& st, int n)
{
    return {st.value(n).toDouble(), st.value(n + 1).toDouble()};
}

// The title with what it received up to `data`, in one statement. The sums come first
// in FROM: read as they are made, not stored in a work table on every call.
Titulo leTituloAgora(oracle::Connection& c, const QVariant& titulo, const QVariant& data)
{
    // made once: a list reads a title per row
    static const std::string sql = std::string("SELECT ") + kColunasTitulo + ", S.LIQUIDADO, S.CANCELADO FROM ("
        + textoRecebido() + ") S CROSS JOIN TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = ?1";
    oracle::KeptStatement st(c, sql);
    st->bind(1, titulo);
    st->bind(2, data);
    if (!st->step())
        return {};
    Titulo t = tituloDaLinha(*st, 0);
    t.recebido = somasDaLinha(*st, 7);
    return t;
}

} // namespace

// Every title with what it received up to `data`: the same columns and sums as one
// title's read, the sums of the titles that have receipts read apart, grouped by title.
void leTitulosReceber(oracle::Connection& c, const QVariant& data, std::unordered_map<qlonglong, Titulo>& titulos)
{
    static const std::string somas =
        somasRecebido("", "R.SEQUENCIAL_TITULO_RECEBER, ", " GROUP BY R.SEQUENCIAL_TITULO_RECEBER");
    static const std::string sql =
        std::string("SELECT T.SEQUENCIAL_TITULO_RECEBER, ") + kColunasTitulo + " FROM TALVO_FIN.TITULO_RECEBER T";
    std::unordered_map<qlonglong, Recebido> recebidos;
    {
        auto st = c.prepare(somas);
        st->bind(2, data);
        while (st->step())
            if (const auto k = keyOf(st->value(0)))
                recebidos.emplace(*k, somasDaLinha(*st, 1));
    }
    auto st = c.prepare(sql);
    titulos.clear();
    while (st->step())
        if (const auto k = keyOf(st->value(0))) {
            Titulo t = tituloDaLinha(*st, 1);
            if (const auto r = recebidos.find(*k); r != recebidos.end())
                t.recebido = r->second;
            titulos.emplace(*k, std::move(t));
        }
}

Titulo leTituloReceber(oracle::Connection& c, const QVariant& titulo, const QVariant& data)
{
    return leTituloAgora(c, titulo, data);
}

namespace {

// The list asks each row's title for several amounts at the same date.
thread_local CallMemo<Titulo> lidos;

// The read sees the date only through its day (TRUNC(?2)), so it is kept by the day the
// date binds as: a row's SYSDATE and :HOJE share one read.
QVariant diaDaLeitura(const QVariant& data)
{
    const int tipo = data.typeId();
    if (data.isNull() || (tipo != QMetaType::QDateTime && tipo != QMetaType::QDate))
        return data;
    return data.toDateTime().date();
}

std::size_t titulosReceber(oracle::Connection& c)
{
    return std::size_t(scalar(c, "SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER").toLongLong());
}

// A list of many titles reads every title at once (for the day it asks).
thread_local ReadSet<Titulo> conjunto;

Titulo leTitulo(oracle::Connection& c, const QVariant& titulo, const QVariant& data)
{
    const QVariant dia = diaDaLeitura(data);
    return lidos.get(c, {titulo, dia}, [&] {
        return conjunto.get(
            c, titulo, dia, [&] { return titulosReceber(c); },
            [&](ReadSet<Titulo>::Values& v) { leTitulosReceber(c, data, v); },
            [&] { return leTituloAgora(c, titulo, data); });
    });
}

// What was received up to `data`: from the title read for that date when there is one.
Recebido recebidoAte(oracle::Connection& c, const QVariant& titulo, const QVariant& data)
{
    const Titulo t = leTitulo(c, titulo, data);
    return t.existe ? t.recebido : somaRecebimentos(c, titulo, data);
}

double valorAberto(const Titulo& t)
{
    const double aberto = t.valor - t.abatimento - t.recebido.liquidado - t.recebido.cancelado;
    return aberto > 0 ? arredonda2(aberto) : 0.0;
}

QVariant dataOuHoje(oracle::CallContext& c, const QVariant& data)
{
    return data.isNull() ? hoje(c) : data;
}

int diasAtraso(const Titulo& t, const QVariant& data)
{
    const QDate dia = data.toDateTime().date();
    return t.vencimento.isValid() && dia > t.vencimento ? int(t.vencimento.daysTo(dia)) : 0;
}

// The fine and the interest of a title at a date.
encargos::Encargos encargosEm(const Titulo& t, const QVariant& data)
{
    return encargos::Calcula(t.valor, valorAberto(t), t.mora, t.multa, t.calculoMora, t.calculoMulta,
                             diasAtraso(t, data));
}

double valorAtualizado(const Titulo& t, const QVariant& data)
{
    return encargos::ValorAtualizado(valorAberto(t), encargosEm(t, data));
}

double valorDesconto(oracle::Connection& c, const QVariant& titulo, const Titulo& t)
{
    auto st = c.prepare("SELECT NVL(T.DESCONTO, 0), (SELECT COUNT(*) FROM TALVO_FIN.PARAMETROS P "
                        "WHERE P.CODIGO_EMPRESA = NVL(T.CODIGO_EMPRESA_LOCAL, T.CODIGO_EMPRESA) "
                        "AND (P.REC_DESCONTO1_ABATIMENTO = 1 OR P.REC_DESCONTO2_ABATIMENTO = 1)) "
                        "FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = ?1");
    st->bind(1, titulo);
    if (!st->step())
        return 0;
    return encargos::Desconto(valorAberto(t), t.abatimento, st->value(1).toInt() > 0, st->value(0).toDouble());
}

// One of a title's amounts at a date (today when null); null for a title not stored.
template <typename Calculo>
QVariant valorEm(oracle::CallContext& c, const QVariantList& a, Calculo calculo)
{
    const QVariant data = dataOuHoje(c, a.value(1));
    const Titulo t = leTitulo(c.connection, a.value(0), data);
    if (!t.existe)
        return QVariant();
    return calculo(t, data);
}

void geraNossoNumero(oracle::CallContext& c, const QVariant& titulo)
{
    // The title's row first: a second desktop drawing for the same title waits, then
    // finds the number the first gave it.
    scalar(c.connection,
           "SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ?1 FOR UPDATE",
           {titulo});
    auto st = c.connection.prepare(
        "SELECT T.NUMERO_TITULO_BANCO, NVL(T.BANCO_CORRESPONDENTE, NVL(T.CODIGO_BANCO, E.CODIGO_BANCO)), "
        "DECODE(T.BANCO_CORRESPONDENTE, NULL, T.SEQUENCIAL_CONTA_CORRENTE, T.SEQ_CONTA_CORRESPONDENTE) "
        "FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_COBRANCA E "
        "WHERE E.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA AND T.SEQUENCIAL_TITULO_RECEBER = ?1");
    st->bind(1, titulo);
    if (!st->step())
        throw oracle::OracleError(20001, "Título " + titulo.toString().toStdString() + " não encontrado.");
    const QString atual = st->value(0).toString().trimmed();
    if (!atual.isEmpty() && atual != QLatin1String("."))
        return;
    const QVariant banco = st->value(1);
    if (banco.isNull())
        throw oracle::OracleError(20001, "Título sem banco: não é possível gerar o nosso número.");
    QVariant conta = st->value(2);
    if (conta.isNull())
        conta = scalar(c.connection, "SELECT SEQUENCIAL_CONTA_CORRENTE FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = ?1",
                       {banco});
    const QString tipo =
        scalar(c.connection, "SELECT NVL(TIPO_NUMERACAO_BOLETO, 'B') FROM TALVO_FIN.BANCO WHERE CODIGO_BANCO = ?1", {banco})
            .toString();
    const bool porConta = tipo == QLatin1String("C");
    if (porConta && conta.isNull())
        throw oracle::OracleError(20001, "Banco numera por conta corrente e o título não tem conta.");
    const char* const chave = porConta ? " WHERE SEQUENCIAL_CONTA_CORRENTE = ?1" : " WHERE CODIGO_BANCO = ?1";
    const std::string contador = porConta ? "TALVO_FIN.CONTA_CORRENTE" : "TALVO_FIN.BANCO";
    const QVariant linha = porConta ? conta : banco;
    // Counted before it is read: the counter's row stays locked to the caller's commit, so
    // a desktop drawing on the same counter waits here and then counts past this number.
    executa(c.connection, "UPDATE " + contador + " SET NUMERO_BOLETO = NVL(NUMERO_BOLETO, 0) + 1" + chave, {linha});
    qlonglong proximo = scalar(c.connection, "SELECT NUMERO_BOLETO FROM " + contador + chave, {linha}).toLongLong();
    if (!conta.isNull()) {
        const QVariant inicio = scalar(
            c.connection, "SELECT NOSSO_NUMERO_INI FROM TALVO_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = ?1",
            {conta});
        if (!inicio.isNull() && inicio.toLongLong() > proximo) {
            proximo = inicio.toLongLong();
            executa(c.connection, "UPDATE " + contador + " SET NUMERO_BOLETO = ?2" + chave, {linha, proximo});
        }
    }
    auto titulo_ = c.connection.prepare(
        "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO_BANCO = ?1 WHERE SEQUENCIAL_TITULO_RECEBER = ?2");
    titulo_->bind(1, QString::number(proximo));
    titulo_->bind(2, titulo);
    titulo_->step();
}


QVariant possuiRetiradaBanco(oracle::Connection& c, const QVariant& titulo)
{
    const QVariant n = scalar(c,
                              "SELECT COUNT(*) FROM TALVO_FIN.INSTRUCAO_TITULO IT, TALVO_FIN.TITULO_RECEBER T, "
                              "TALVO_VEN.PARAMETROS P WHERE T.SEQUENCIAL_TITULO_RECEBER = ?1 "
                              "AND IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                              "AND P.CODIGO_EMPRESA = T.CODIGO_EMPRESA "
                              "AND IT.CODIGO_INSTRUCAO_COBRANCA = P.CODIGO_INSTRUCAO_CANCELAMENTO",
                              {titulo});
    return n.toInt() > 0 ? 1 : 0;
}

void geraTituloComplementar(oracle::CallContext& c, const QVariantList& a)
{
    const QVariant origem = a.value(0);
    const Titulo t = leTitulo(c.connection, origem, hoje(c.connection));
    if (!t.existe)
        throw oracle::OracleError(20001, "Título " + origem.toString().toStdString() + " não encontrado.");
    const double valor = a.value(8).toString() == QLatin1String("VT") ? valorAtualizado(t, hoje(c.connection))
                                                                       : valorAberto(t);
    if (valor <= 0)
        throw oracle::OracleError(20001, "Título sem valor em aberto: não é possível gerar o título complementar.");
    const QVariant novo = scalar(c.connection, "SELECT TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL FROM DUAL");
    auto insere = c.connection.prepare(
        "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "NUMERO_TITULO, NUMERO_TITULO_BANCO, CODIGO_CLIENTE, CODIGO_CLIENTE_EMITENTE, CODIGO_REPRESENTANTE, "
        "SEQUENCIAL_ESPECIE_TITULO, ID_ESPECIE_COBRANCA, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, CODIGO_INDICE, "
        "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, ORIGEM, MANUAL, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, "
        "VALOR, MULTA, MORA_DIARIA, SITUACAO_APROVACAO, USUARIO_CRIACAO, DATA_CRIACAO, OBSERVACAO) "
        "SELECT ?1, T.CODIGO_EMPRESA, T.CODIGO_EMPRESA_LOCAL, ?2, '.', T.CODIGO_CLIENTE, T.CODIGO_CLIENTE_EMITENTE, "
        "T.CODIGO_REPRESENTANTE, T.SEQUENCIAL_ESPECIE_TITULO, ?3, ?4, ?5, T.CODIGO_INDICE, NVL(?6, T.CODIGO_EMPENHO), "
        "T.CODIGO_OBJETO_CUSTO, 'O', 0, TRUNC(SYSDATE), ?7, ?7, ?8, T.MULTA, T.MORA_DIARIA, 'A', USER, SYSDATE, "
        "T.OBSERVACAO FROM TALVO_FIN.TITULO_RECEBER T WHERE T.SEQUENCIAL_TITULO_RECEBER = ?9");
    insere->bind(1, novo);
    insere->bind(2, a.value(1));
    insere->bind(3, a.value(3));
    insere->bind(4, a.value(4));
    insere->bind(5, a.value(5).toDouble() > 0 ? a.value(5) : QVariant());
    insere->bind(6, a.value(2).toDouble() > 0 ? a.value(2) : QVariant());
    insere->bind(7, a.value(6));
    insere->bind(8, valor);
    insere->bind(9, origem);
    insere->step();
    const QVariant conversao = scalar(c.connection, "SELECT TALVO_FIN.SQ_CONVERSAO_TITULO_RECEBER.NEXTVAL FROM DUAL");
    auto cabeca = c.connection.prepare(
        "INSERT INTO TALVO_FIN.CONVERSAO_TITULO_RECEBER (SEQUENCIAL_CONVERSAO, CODIGO_EMPRESA, CODIGO_CLIENTE, DATA, USUARIO) "
        "SELECT ?1, CODIGO_EMPRESA, CODIGO_CLIENTE, SYSDATE, USER FROM TALVO_FIN.TITULO_RECEBER "
        "WHERE SEQUENCIAL_TITULO_RECEBER = ?2");
    cabeca->bind(1, conversao);
    cabeca->bind(2, origem);
    cabeca->step();
    auto item = c.connection.prepare(
        "INSERT INTO TALVO_FIN.ITEM_CONVERSAO_RECEBER (SEQUENCIAL_ITEM_CONVERSAO, SEQUENCIAL_CONVERSAO, "
        "SEQUENCIAL_TITULO_ORIGEM, SEQUENCIAL_TITULO_DESTINO, ORIGEM, ORIGEM_PROCESSO) "
        "VALUES (TALVO_FIN.SQ_ITEM_CONVERSAO_RECEBER.NEXTVAL, ?1, ?2, ?3, 'B', ?4)");
    item->bind(1, conversao);
    item->bind(2, origem);
    item->bind(3, novo);
    item->bind(4, a.value(7));
    item->step();
}

void excluiTituloComplementar(oracle::CallContext& c, const QVariant& origem)
{
    for (const char* sql : {
             "DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT I.SEQUENCIAL_TITULO_DESTINO "
             "FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_ORIGEM = ?1 AND I.ORIGEM = 'B')",
             "DELETE FROM TALVO_FIN.CONVERSAO_TITULO_RECEBER WHERE SEQUENCIAL_CONVERSAO IN (SELECT I.SEQUENCIAL_CONVERSAO "
             "FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER I WHERE I.SEQUENCIAL_TITULO_ORIGEM = ?1 AND I.ORIGEM = 'B')",
             "DELETE FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER WHERE SEQUENCIAL_TITULO_ORIGEM = ?1 AND ORIGEM = 'B'",
         }) {
        auto st = c.connection.prepare(sql);
        st->bind(1, origem);
        st->step();
    }
}

} // namespace

void registerPkgTituloReceber(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO",
                          [](oracle::CallContext& c, QVariantList& a) { geraNossoNumero(c, a.value(0)); });
    registry.setParameterNames("TALVO_FIN.PKG_TITULO_RECEBER.GERANOSSONUMERO", {"P_SEQUENCIAL_TITULO_RECEBER"});
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.POSSUI_RETIRADA_BANCO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return possuiRetiradaBanco(c.connection, a.value(0));
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return scalar(c.connection,
                                           "SELECT MAX(R.CODIGO_TRANSACAO) FROM TALVO_FIN.RECEBIMENTO_FATURA R, "
                                           "TALVO_FIN.TIPO_BAIXA T WHERE R.SEQUENCIAL_TITULO_RECEBER = ?1 "
                                           "AND T.CODIGO_TIPO_BAIXA(+) = R.CODIGO_TIPO_BAIXA AND NVL(T.TIPO, ' ') = NVL(?2, ' ')",
                                           {a.value(0), a.value(1)});
                         });
    registry.addProcedure("TALVO_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR",
                          [](oracle::CallContext& c, QVariantList& a) { geraTituloComplementar(c, a); });
    registry.setParameterNames("TALVO_FIN.PKG_TITULO_RECEBER.GERA_TITULO_COMPLEMENTAR",
                               {"P_SEQUENCIAL_TITULO_RECEBER", "P_NUMERO_TITULO", "P_CONTA_CONTABIL", "P_ESPECIE_COBRANCA",
                                "P_BANCO", "P_CONTA_CORRENTE", "P_DATA_VENCIMENTO", "P_ORIGEM_PROCESSO", "P_TIPO_VALOR"});
    registry.addProcedure("TALVO_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR",
                          [](oracle::CallContext& c, QVariantList& a) { excluiTituloComplementar(c, a.value(0)); });
    registry.setParameterNames("TALVO_FIN.PKG_TITULO_RECEBER.EXCLUI_TITULO_COMPLEMENTAR", {"P_SEQUENCIAL_TITULO_RECEBER"});
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QString numero = a.value(1).toString().trimmed();
                             if (a.value(2).isNull())
                                 return numero.isEmpty() ? QVariant() : QVariant(numero);
                             QString parcela = a.value(2).typeId() == QMetaType::Double
                                 ? QString::number(qlonglong(a.value(2).toDouble()))
                                 : a.value(2).toString().trimmed();
                             QString separador = a.value(3).toString();
                             QString formato = a.value(4).toString();
                             if (separador.isEmpty() && formato.isEmpty()) {
                                 auto st = c.connection.prepare(
                                     "SELECT SEPARADOR_SUFIXO_PARCELA, FORMATO_SUFIXO_PARCELA FROM TALVO_FIN.PARAMETROS "
                                     "WHERE CODIGO_EMPRESA = ?1");
                                 st->bind(1, a.value(0));
                                 if (st->step()) {
                                     separador = st->value(0).toString();
                                     formato = st->value(1).toString();
                                 }
                             }
                             if (!formato.isEmpty() && formato.count(QLatin1Char('0')) == formato.size())
                                 parcela = parcela.rightJustified(formato.size(), QLatin1Char('0'));
                             return numero + separador + parcela;
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             if (a.value(0).isNull())
                                 return QVariant();
                             return arredonda2(recebidoAte(c.connection, a.value(0), dataOuHoje(c, a.value(1))).liquidado);
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             if (a.value(0).isNull())
                                 return QVariant();
                             return arredonda2(
                                 somaRecebimentos(c.connection, a.value(0), QDateTime(QDate(9999, 12, 31), QTime(0, 0))).liquidado);
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             if (a.value(0).isNull())
                                 return QVariant();
                             // Cancellations count whatever their date: the title read for any date
                             // serves, and the list reads it for today on the same row anyway.
                             const QVariant titulo = a.value(0);
                             const auto lido = lidos.find(c.connection, [&](const QVariantList& args) {
                                 return sameArguments({args.value(0)}, {titulo});
                             });
                             if (lido && lido->existe)
                                 return arredonda2(lido->recebido.cancelado);
                             return arredonda2(recebidoAte(c.connection, titulo, hoje(c)).cancelado);
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const Titulo t = leTitulo(c.connection, a.value(0), dataOuHoje(c, a.value(1)));
                             if (!t.existe)
                                 return QVariant();
                             return valorAberto(t);
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return valorEm(c, a, [](const Titulo& t, const QVariant& d) { return encargosEm(t, d).multa; });
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return valorEm(c, a, [](const Titulo& t, const QVariant& d) { return encargosEm(t, d).mora; });
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return valorEm(c, a, [&](const Titulo& t, const QVariant&) {
                                 return valorDesconto(c.connection, a.value(0), t);
                             });
                         });
    registry.addFunction("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             return valorEm(c, a, [](const Titulo& t, const QVariant& d) { return valorAtualizado(t, d); });
                         });
}

} // namespace talvo::database
