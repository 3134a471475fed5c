// TALVO_PEC.PKG_FRETE_CTRC: the server side of the road freight bills.
//
// GERAR_FRETE(romaneio, remetente, preco, natureza, quem_paga, observacao,
//   transportadora, considerar_peso, valor_frete, peso_nota, tipo_frete): one pending
//   bill per addressee of the notes listed under key 1 of TALVO.CLAUSULA_IN (the
//   session's selection), with the notes as its transported invoices. The weight to
//   charge is shared among the bills by the weight of their notes.
// GERA_NOTA(frete, objeto_custo_pagar, observacao, vencimento_pagar,
//   objeto_custo_receber, especie_cobranca_receber, vencimento_receber,
//   observacao_receber, empenho_receber, empenho_pagar): the bill's outgoing freight
//   note and entry note, a payable title when a payable account or cost object is
//   given, a receivable title when a collection species is given. What an earlier
//   run made for the bill is undone first. The bill's state is the caller's.
// CANCELA_FRETE(frete): an issued bill becomes cancelled with its notes and titles.
// DESFAZER_NOTA(frete): removes what GERA_NOTA made.

#include "database/packages/PackageSupport.h"

#include <QDateTime>
#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

namespace talvo::database {

namespace {

using Linhas = std::vector<QVariantList>;

// Reads a whole result into memory, each row a list in the SELECT's column order. Callers address
// the columns by position, so adding or moving a column in their SQL means renumbering their
// indexes. No rows gives an empty vector, which callers test before they use front().
Linhas linhas(oracle::Connection& c, const std::string& sql, const QVariantList& binds = {})
{
    auto st = c.prepare(sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    Linhas out;
    while (st->step()) {
        QVariantList row;
        for (int i = 0; i < st->columnCount(); ++i)
            row << st->value(i);
        out.push_back(row);
    }
    return out;
}


// Draws the next value of a sequence. The name is joined into the SQL because an identifier cannot
// be bound, so pass fixed names only, as the callers here do. Oracle does not take back drawn
// values on a rollback, so gaps in the ids are normal.
qlonglong proximo(oracle::Connection& c, const char* sequencia)
{
    return scalar(c, std::string("SELECT ") + sequencia + ".NEXTVAL FROM DUAL").toLongLong();
}

// Treats null, blank and zero alike as "not given". Text that is no number also converts to 0, so
// "A1" counts as not given; use this for numeric values only.
bool zeroOuNulo(const QVariant& v)
{
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

// Turns a 0 or blank id into null before it is stored, so that no row refers to an id 0; other
// values pass unchanged.
QVariant ouNulo(const QVariant& v)
{
    return zeroOuNulo(v) ? QVariant() : v;
}

// Rounds to cents, halves away from zero: 0.125 becomes 12.5, then 13, then 0.13.
double arredonda2(double v)
{
    return std::round(v * 100.0) / 100.0;
}

// Removes the notes and titles of one bill and clears its two links; a bill that has none keeps
// its state. geraNota calls it before writing, so a repeated call replaces the earlier result
// instead of adding a second set.
void desfazer(oracle::Connection& c, const QVariant& frete)
{
    executa(c, "DELETE FROM TALVO_FIN.TITULO_PAGAR WHERE ID_FRETE_CTRC = ?1", {frete});
    // Receivable titles carry the outgoing note's number, so they go before that note does.
    executa(c, "DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE ID_FRETE_CTRC = ?1", {frete});
    executa(c, "DELETE FROM TALVO_MAT.NOTA_ENTRADA WHERE ID_FRETE_CTRC = ?1", {frete});
    // The outgoing note is reached through the link on the bill, so this must run before the
    // update below clears that link. Afterwards the subquery would give null and the note would
    // stay behind.
    executa(c,
            "DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = "
            "(SELECT SEQUENCIAL_NOTA_SAIDA_FRETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = ?1)",
            {frete});
    executa(c,
            "UPDATE TALVO_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_ENTRADA = NULL, SEQUENCIAL_NOTA_SAIDA_FRETE = NULL "
            "WHERE ID_FRETE_CTRC = ?1",
            {frete});
}

// The next bill number of a company: its own series when it numbers per company,
// else the series shared by the companies that do not.
qlonglong proximoNumero(oracle::Connection& c, const QVariant& empresa)
{
    // A company without a PARAMETROS row counts as sharing the common series, and the NOT EXISTS
    // of the last query includes its bills as well.
    const QVariant porEmpresa =
        scalar(c, "SELECT NVL(CONTROLA_CTRC_EMPRESA, 0) FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = ?1", {empresa});
    // Highest number plus one, so a company's own series starts at 1, and a cancelled bill still
    // uses up its number.
    if (porEmpresa.toInt() == 1)
        return scalar(c, "SELECT NVL(MAX(NUMERO_CTRC), 0) + 1 FROM TALVO_PEC.FRETE_CTRC WHERE CODIGO_EMPRESA = ?1",
                      {empresa})
            .toLongLong();
    // Example: companies 1 and 2 share, company 3 numbers alone, and their highest bills are 40,
    // 57 and 90. The next bill of company 1 is 58; the 90 is left out.
    return scalar(c,
                  "SELECT NVL(MAX(F.NUMERO_CTRC), 0) + 1 FROM TALVO_PEC.FRETE_CTRC F WHERE NOT EXISTS "
                  "(SELECT 1 FROM TALVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = F.CODIGO_EMPRESA "
                  "AND NVL(P.CONTROLA_CTRC_EMPRESA, 0) = 1)")
        .toLongLong();
}

// Groups the selected notes by addressee, then writes one FRETE_CTRC row per group and one
// FRETE_CTRC_NOTA row per note. The join to CLIENTE is an inner one, so a note whose client is not
// registered drops out; the join to NOTA_FISCAL is an outer one, so a note without an electronic
// document stays, with a null access key. Bills start in state 'P', which cancelaFrete does not
// accept.
void gerarFrete(oracle::CallContext& ctx, QVariantList& a)
{
    auto& c = ctx.connection;
    const QVariant romaneio = a.value(0), remetente = a.value(1), preco = a.value(2), natureza = a.value(3),
                   quemPaga = a.value(4), observacao = a.value(5), transportadora = a.value(6);
    // A null weight or rate becomes 0 here and leads to a bill with a zero subtotal, not to an
    // error.
    const double considerarPeso = a.value(7).toDouble(), valorFrete = a.value(8).toDouble();
    const QVariant tipoFrete = a.value(10);

    // The selected notes, in the order they were listed; cancelled or returned ones carry nothing.
    const Linhas notas = linhas(c,
                                "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SERIE, N.DATA_EMISSAO, N.VALOR_TOTAL, "
                                "N.TOTAL_PRODUTOS, N.CODIGO_EMPRESA, CL.ID_ENTIDADE, "
                                "(SELECT NVL(SUM(I.PESO), 0) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I "
                                "  WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), NF.CHAVE_ACESSO "
                                "FROM TALVO.CLAUSULA_IN K, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE CL, "
                                "TALVO_NFE.NOTA_FISCAL NF "
                                "WHERE K.CHAVE = 1 AND N.SEQUENCIAL_NOTA_SAIDA = K.NUMERO "
                                "AND N.SITUACAO NOT IN ('C', 'R') AND CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE "
                                "AND NF.ID_NOTA_FISCAL(+) = N.ID_NOTA_FISCAL ORDER BY K.ROWID");
    // Besides informing the user, this ensures at least one addressee, which the division by
    // ordem.size() below relies on.
    if (notas.empty())
        throw oracle::makeError(20001, "Nenhuma nota fiscal válida selecionada para gerar o frete!");
    // The bills' numbers are read and written under the bills' table lock, held to the
    // caller's commit: a desktop generating at the same time numbers past these.
    executa(c, "LOCK TABLE TALVO_PEC.FRETE_CTRC IN EXCLUSIVE MODE", {});

    std::vector<QVariant> ordem;                    // addressees in the order of their first note
    // The pointers refer to rows inside notas, which must stay alive and unchanged until the last
    // bill is written. The map sorts by entity id, so ordem is what keeps the selection's order.
    std::map<qlonglong, std::vector<const QVariantList*>> porDestino;
    double pesoTotal = 0;
    for (const auto& n : notas) {
        const qlonglong destino = n[7].toLongLong();
        // Must be tested before the push_back below, since operator[] creates the entry and the
        // addressee would then never reach ordem.
        if (!porDestino.count(destino))
            ordem.push_back(n[7]);
        porDestino[destino].push_back(&n);
        pesoTotal += n[8].toDouble();
    }
    const Linhas carga = linhas(c,
                                "SELECT CODIGO_VEICULO, PLACA_VEICULO, MARCA_VEICULO, UF_PLACA, CODIGO_MOTORISTA "
                                "FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = ?1",
                                {romaneio});
    // Without a shipment row, five nulls take its place, so veiculo[0] to veiculo[4] can be read
    // either way and the bill is written without vehicle or driver.
    const QVariantList veiculo = carga.empty() ? QVariantList{{}, {}, {}, {}, {}} : carga.front();
    // Read once for the whole run and added in full to each bill; it is not shared among them as
    // the weight is.
    const QVariant pedagio = zeroOuNulo(preco)
        ? QVariant(0.0)
        : scalar(c, "SELECT NVL(VALOR_PEDAGIO, 0) FROM TALVO_PEC.PRECO_FRETE WHERE ID_PRECO_FRETE = ?1", {preco});

    for (const QVariant& destino : ordem) {
        const auto& grupo = porDestino[destino.toLongLong()];
        // The group's first note lends the bill its company and its main transported invoice. The
        // other notes show up in the sums, in the list of numbers and in FRETE_CTRC_NOTA.
        const QVariantList& primeira = *grupo.front();
        const QVariant empresa = primeira[6];
        double pesoGrupo = 0, totalGrupo = 0;
        QStringList numeros;
        for (const auto* n : grupo) {
            pesoGrupo += (*n)[8].toDouble();
            totalGrupo += (*n)[4].toDouble();
            numeros << (*n)[1].toString();
        }
        // Example: 30000 to charge, with notes of 6000 for one addressee and 4000 for another,
        // gives 18000 and 12000. When no note has a weight, the charge is split evenly, 15000
        // each, which also avoids dividing by zero.
        const double peso = pesoTotal > 0 ? considerarPeso * pesoGrupo / pesoTotal : considerarPeso / double(ordem.size());
        // The rate is per 1000 units of weight: 18000 at 50 gives 900.00. The toll is added after
        // rounding, so a toll of 25 makes the total 925.00.
        const double subtotal = arredonda2(peso / 1000.0 * valorFrete);
        const double total = subtotal + pedagio.toDouble();
        const QVariant cidadeColeta =
            scalar(c, "SELECT ID_CIDADE FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = ?1", {remetente});
        const QVariant cidadeEntrega =
            scalar(c, "SELECT ID_CIDADE FROM TALVO_VEN.ENTIDADE WHERE ID_ENTIDADE = ?1", {destino});
        // The operation code depends on the pair of states, sender's and addressee's, so it is
        // looked up for each bill.
        const QVariant cfop = scalar(c,
                                     "SELECT NOF.CODIGO_NATUREZA_OPERACAO FROM TALVO_VEN.NATUREZA_OPERACAO_FRETE NOF, "
                                     "TALVO_VEN.ENTIDADE R, TALVO_VEN.ENTIDADE D WHERE R.ID_ENTIDADE = ?1 "
                                     "AND D.ID_ENTIDADE = ?2 AND NOF.UF_REMETENTE = R.UF AND NOF.UF_DESTINATARIO = D.UF",
                                     {remetente, destino});
        // MAX makes the query return a row even when the company has no parameters or freight
        // category, so NVL can still supply 'U'.
        const QVariant serie = scalar(c,
                                      "SELECT NVL(MAX(CP.SERIE), 'U') FROM TALVO_VEN.PARAMETROS P, "
                                      "TALVO_VEN.CATEGORIA_PEDIDO CP WHERE P.CODIGO_EMPRESA = ?1 "
                                      "AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = P.CATEGORIA_FRETE_SAIDA",
                                      {empresa});
        const qlonglong id = proximo(c, "TALVO_PEC.SQ_FRETE_CTRC");
        // proximoNumero runs while the binds are built, after the previous bill's insert, so two
        // bills of one company get 58 and 59. PESO_FATURA receives the weight of the notes and
        // PESO_FRETE the share to charge; ?29 fills both the total and the calculation base.
        executa(c,
                "INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, DATA_EMISSAO, "
                "DATA_RETORNO, SITUACAO, LIBERADO, SITUACAO_CTE, ALTERADO, TIPO_CONHECIMENTO, TIPO_SERVICO, TIPO_FRETE, "
                "TIPO_VIAGEM, TIPO_PRECO, QUEMPAGA, ID_ENTIDADE_REMETENTE, ID_ENTIDADE_DESTINATARIO, "
                "ID_CIDADE_COLETA, ID_CIDADE_ENTREGA, ID_NATUREZA_CARGA, PESO_FATURA, TOTAL_FATURA, "
                "SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA_TRANSPORTADA, SERIE_NF_TRANSPORTADA, EMISSAO_NF_TRANSPORTADA, "
                "TOTAL_NF_TRANSPORTADA, MODELO_NF_TRANSPORTADA, NOTA_PROPRIA, CODIGO_VEICULO, PLACA, MARCA_VEICULO, "
                "UF_PLACA, CODIGO_MOTORISTA, TRANSPORTADORA, ID_PRECO_FRETE, CODIGO_FRETE, PESO_FRETE, VALOR_SUBTOTAL, "
                "VALOR_PEDAGIO, VALOR_TOTAL, BASE_CALCULO, CODIGO_NATUREZA_OPERACAO, OBSERVACAO, NOTAS_MANIFESTO) "
                "VALUES (?1, ?2, ?3, ?4, TRUNC(SYSDATE), TRUNC(SYSDATE), 'P', 0, 'D', 0, 'N', 0, 'P', 'I', ?5, ?6, ?7, ?8, "
                "?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, '55', 1, ?19, ?20, ?21, ?22, ?23, ?24, ?25, 0, ?26, "
                "?27, ?28, ?29, ?29, ?30, UPPER(?31), ?32)",
                {id, empresa, proximoNumero(c, empresa), serie, tipoFrete, quemPaga, remetente, destino, cidadeColeta,
                 cidadeEntrega, ouNulo(natureza), pesoGrupo, totalGrupo, primeira[0], primeira[1], primeira[2],
                 primeira[3], primeira[4], veiculo[0], veiculo[1], veiculo[2], veiculo[3], veiculo[4],
                 ouNulo(transportadora), ouNulo(preco), peso, subtotal, pedagio, total, cfop, observacao,
                 numeros.join(QLatin1Char(','))});
        // Includes the first note again, so this table holds the full list of the bill's invoices.
        for (const auto* n : grupo)
            executa(c,
                    "INSERT INTO TALVO_PEC.FRETE_CTRC_NOTA (ID_FRETE_CTRC_NOTA, ID_FRETE_CTRC, SEQUENCIAL_NOTA_SAIDA, "
                    "NOTA_FISCAL_PROPRIA, SERIE, NUMERO_DOCUMENTO, DATA_EMISSAO, VALOR_PRODUTOS, VALOR_TOTAL_NF, "
                    "MODELO_NF, CHAVE_ACESSO_NFE) VALUES (TALVO_PEC.SQ_FRETE_CTRC_NOTA.NEXTVAL, ?1, ?2, 1, ?3, ?4, ?5, "
                    "?6, ?7, '55', ?8)",
                    {id, (*n)[0], (*n)[2], (*n)[1], (*n)[3], (*n)[5], (*n)[4], (*n)[9]});
    }
}

// Checks the bill and its company's settings, undoes an earlier run, then writes the outgoing
// note, the entry note, the links on the bill and the titles asked for. All of them take the
// bill's total as their value.
void geraNota(oracle::CallContext& ctx, QVariantList& a)
{
    auto& c = ctx.connection;
    const QVariant frete = a.value(0);
    // The outer join keeps a bill whose company has no parameters, so the supplier check below
    // reports that case instead of "inexistente". QUEMPAGA 0 makes the sender the payer; other
    // values, null included, make it the addressee.
    const Linhas bill = linhas(c,
                               "SELECT F.CODIGO_EMPRESA, F.NUMERO_CTRC, F.SERIE, F.DATA_EMISSAO, F.VALOR_TOTAL, "
                               "DECODE(F.QUEMPAGA, 0, F.ID_ENTIDADE_REMETENTE, F.ID_ENTIDADE_DESTINATARIO), "
                               "P.FORNECEDOR_TITULO_FRETE, P.ESPECIE_NOTA_FRETE, P.SERIE_NOTA_FRETE "
                               "FROM TALVO_PEC.FRETE_CTRC F, TALVO_VEN.PARAMETROS P "
                               "WHERE F.ID_FRETE_CTRC = ?1 AND P.CODIGO_EMPRESA(+) = F.CODIGO_EMPRESA",
                               {frete});
    if (bill.empty())
        throw oracle::makeError(20001, "Frete CTRC inexistente!");
    const QVariantList& f = bill.front();
    // Both checks come before desfazer, so a refused call leaves the notes and titles of an
    // earlier run in place.
    if (zeroOuNulo(f[6]))
        throw oracle::makeError(20002, "Fornecedor Nota/Título não Configurado!");
    desfazer(c, frete);

    const QVariant empresa = f[0], numero = f[1], emissao = f[3], valor = f[4], pagador = f[5], fornecedor = f[6];
    const qlonglong saida = proximo(c, "TALVO_MAT.SQ_NOTA_SAIDA");
    // MIN picks one code when the paying entity is registered as several clients, and gives null
    // when it is none.
    const QVariant cliente =
        scalar(c, "SELECT MIN(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE WHERE ID_ENTIDADE = ?1", {pagador});
    // Species and series come from the company's parameters, falling back to 'CTRC' and the bill's
    // own series. The entry note below uses 'CTRC' and the bill's series directly.
    executa(c,
            "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_CLIENTE, CODIGO_EMPRESA, "
            "ESPECIE, SERIE, DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, SITUACAO, ORIGEM) "
            "VALUES (?1, ?2, ?3, ?4, NVL(?5, 'CTRC'), NVL(?6, ?7), ?8, ?8, ?9, ?9, 'G', 'FR')",
            {saida, numero, cliente, empresa, f[7], f[8], f[2], emissao, valor});
    const qlonglong entrada = proximo(c, "TALVO_MAT.SQ_NOTA_ENTRADA");
    executa(c,
            "INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_NOTA, "
            "ESPECIE, SERIE, DATA_EMISSAO, DATA_ENTRADA, VALOR_TOTAL, CODIGO_OBJETO_CUSTO, OBSERVACAO, ID_FRETE_CTRC) "
            "VALUES (?1, ?2, ?3, ?4, 'CTRC', ?5, ?6, TRUNC(SYSDATE), ?7, ?8, ?9, ?10)",
            {entrada, empresa, fornecedor, numero, f[2], emissao, valor, ouNulo(a.value(1)), a.value(2), frete});
    // These links are how desfazer and cancelaFrete find the outgoing note later; without them it
    // could be neither removed nor cancelled with its bill.
    executa(c,
            "UPDATE TALVO_PEC.FRETE_CTRC SET SEQUENCIAL_NOTA_SAIDA_FRETE = ?1, SEQUENCIAL_NOTA_ENTRADA = ?2 "
            "WHERE ID_FRETE_CTRC = ?3",
            {saida, entrada, frete});
    // Either an account or a cost object is enough for a payable title. Bill 57 gives title
    // CTRC-57, under the same supplier as the entry note.
    if (!zeroOuNulo(a.value(9)) || !zeroOuNulo(a.value(1)))
        executa(c,
                "INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, "
                "NUMERO_TITULO, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, OBSERVACAO, "
                "ID_FRETE_CTRC) VALUES (TALVO_FIN.SQ_TITULO_PAGAR.NEXTVAL, ?1, ?2, 'CTRC-' || ?3, ?4, TRUNC(CAST(?5 AS DATE)), ?6, "
                "?7, ?8, ?9, ?10)",
                {empresa, fornecedor, numero, emissao, a.value(3), valor, ouNulo(a.value(9)), ouNulo(a.value(1)),
                 a.value(2), frete});
    // Only the collection species decides here; an account or cost object alone creates no
    // receivable title. The title refers to the outgoing note just written, and its client is the
    // payer's.
    if (!zeroOuNulo(a.value(5)))
        executa(c,
                "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, "
                "CODIGO_CLIENTE, SEQUENCIAL_NOTA_SAIDA, ID_ESPECIE_COBRANCA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, "
                "ORIGEM, MANUAL, DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, SITUACAO, OBSERVACAO, "
                "ID_FRETE_CTRC, USUARIO_CRIACAO, DATA_CRIACAO) VALUES (TALVO_FIN.SQ_TITULO_RECEBER.NEXTVAL, ?1, "
                "'CTRC-' || ?2, ?3, ?4, ?5, ?6, ?7, 'F', 0, ?8, TRUNC(CAST(?9 AS DATE)), TRUNC(?9), ?10, 'A', ?11, ?12, USER, SYSDATE)",
                {empresa, numero, cliente, saida, a.value(5), ouNulo(a.value(8)), ouNulo(a.value(4)), emissao,
                 a.value(6), valor, a.value(7), frete});
}

// Marks the outgoing note, the titles and the bill as cancelled and deletes nothing, unlike
// desfazer, so the links and the bill's number remain.
void cancelaFrete(oracle::CallContext& ctx, QVariantList& a)
{
    auto& c = ctx.connection;
    const QVariant situacao = scalar(c, "SELECT SITUACAO FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = ?1", {a.value(0)});
    // Requires state 'I'. A bill already cancelled is in state 'C', so a second call is refused
    // and the first cancellation's date and user are kept.
    if (situacao.toString() != QLatin1String("I"))
        throw oracle::makeError(20003, "Somente CTRC impresso pode ser cancelado!");
    executa(c,
            "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER "
            "WHERE SEQUENCIAL_NOTA_SAIDA = (SELECT SEQUENCIAL_NOTA_SAIDA_FRETE FROM TALVO_PEC.FRETE_CTRC "
            "WHERE ID_FRETE_CTRC = ?1)",
            {a.value(0)});
    // Titles are matched by the bill's id, so a bill without titles simply updates no row.
    executa(c, "UPDATE TALVO_FIN.TITULO_PAGAR SET SITUACAO = 'C' WHERE ID_FRETE_CTRC = ?1", {a.value(0)});
    executa(c, "UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO = 'C' WHERE ID_FRETE_CTRC = ?1", {a.value(0)});
    executa(c,
            "UPDATE TALVO_PEC.FRETE_CTRC SET SITUACAO = 'C', DATA_CANCELAMENTO = SYSDATE, USUARIO_CANCELAMENTO = USER "
            "WHERE ID_FRETE_CTRC = ?1",
            {a.value(0)});
}

} // namespace

// Connects the four procedures to the functions above. geraNota and cancelaFrete already have the
// callback's signature and are passed directly; the other two need a lambda to adapt the call.
void registerPkgFreteCtrc(oracle::Registry& registry)
{
    const std::string pkg = "TALVO_PEC.PKG_FRETE_CTRC.";
    registry.addProcedure(pkg + "GERAR_FRETE", [](oracle::CallContext& c, QVariantList& a) {
        naTransacao(c.connection, [&] { gerarFrete(c, a); });
    });
    // The names follow the positions that gerarFrete reads with a.value, for instance
    // CONSIDERAR_PESO at 7 and TIPO_FRETE at 10; a change of order here must be made there too.
    registry.setParameterNames(pkg + "GERAR_FRETE",
                               {"SEQUENCIAL_ROMANEIO", "ID_ENTIDADE_REMETENTE", "ID_PRECO_FRETE", "ID_NATUREZA_CARGA",
                                "QUEM_PAGA", "OBSERVACAO", "SEQUENCIAL_TRANSPORTADORA", "CONSIDERAR_PESO",
                                "VALOR_FRETE", "PESO_NOTA", "TIPO_FRETE"});
    registry.addProcedure(pkg + "GERA_NOTA", geraNota);
    registry.addProcedure(pkg + "CANCELA_FRETE", cancelaFrete);
    // Passes only the bill's id, the one argument desfazer needs besides the connection.
    registry.addProcedure(pkg + "DESFAZER_NOTA",
                          [](oracle::CallContext& c, QVariantList& a) { desfazer(c.connection, a.value(0)); });
}

} // namespace talvo::database
