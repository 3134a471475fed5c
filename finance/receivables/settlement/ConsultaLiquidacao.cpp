/*
 * Builds the SQL behind the settlement of receivables and prepares a settlement before it is
 * posted. The Sql and Filtro functions only return text; their callers bind the named parameters.
 * PreparaBaixa does the work: it reads the settlement type, whose first letter decides the path,
 * checks the titles, stores one work row per title and returns the next step. For entries already
 * posted, SqlBaixa gives each row a set of keys, from which DetalheLancamento chooses the query
 * for its titles.
 */
#include "finance/receivables/settlement/ConsultaLiquidacao.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"

namespace talvo::finance::liquidacao {

// Open titles with fine, interest and updated value reckoned on :DATA_BASE. Binding 0 to :EMPRESA
// or :LOCAL turns that test off, but PERMISSAO_EMPRESA still limits the rows. The text ends inside
// the WHERE, so a filter that starts with AND, such as those of FiltroCriterio, can be appended.
QStringList SqlTituloAberto()
{
    return {
        QStringLiteral("SELECT /*PRG#4327*/ V.*,"),
        QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,"),
        QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,"),
        QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(V.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO"),
        QStringLiteral("  FROM TALVO_FIN.V_TITULO_RECEBER_ABERTO V"),
        QStringLiteral(" WHERE (V.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0)"),
        QStringLiteral("   AND (V.CODIGO_EMPRESA_LOCAL = :LOCAL OR :LOCAL = 0)"),
        QStringLiteral("   AND TALVO.PERMISSAO_EMPRESA(V.CODIGO_EMPRESA) = 1"),
    };
}

// With :MES 0 the month is compared with itself, so titles of all months pass, except those
// without a due date, since null never equals null. Otherwise the month must be bound in the
// two-digit form that TO_CHAR gives: '03' finds March, '3' finds nothing.
QStringList FiltroClienteMes()
{
    return {QStringLiteral("AND CODIGO_CLIENTE = :codigo "),
            QStringLiteral("AND TO_CHAR(Data_Vencimento, 'MM') = DECODE( :MES, 0, TO_CHAR(Data_Vencimento, 'MM'), :MES ) ")};
}

// An unknown code, a type not meant for receivables and a type the user may not use all give the
// same empty result, which AvaliaTipo reads as Desabilita. The caller can't tell the three apart.
TipoBaixa LeTipoBaixa(db::Database& db, int codigo)
{
    db::Query q;
    q.SetDatabase(&db);
    q.SQL().setLines({QStringLiteral("SELECT Descricao, Tipo FROM TALVO_FIN.Tipo_Baixa"),
                      QStringLiteral(" WHERE codigo_tipo_baixa = :codigo"),
                      QStringLiteral("   AND RECEBER = 1 AND talvo_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1")});
    q.ParamByName(QStringLiteral("codigo"))->SetValue(codigo);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {q.Fields()[0]->AsString(), q.Fields()[1]->AsString()};
}

// Looks at the first letter alone, and in upper case: 'B' is valid, 'b' or 'X' is not. A missing
// code or type is tested first, because at(0) needs a non-empty text.
SituacaoTipo AvaliaTipo(int codigo, const QString& tipo)
{
    if (codigo == 0 || tipo.isEmpty())
        return SituacaoTipo::Desabilita;
    return QStringLiteral("BCDFNV").contains(tipo.at(0)) ? SituacaoTipo::Valida : SituacaoTipo::Invalida;
}

// B, C and V can take several marked titles; together with D, F and N of LancamentoDireto they
// make up the six letters AvaliaTipo accepts. A new letter has to be added to one of the two lists
// as well.
bool MarcaVarios(const QString& tipo)
{
    return !tipo.isEmpty() && QStringLiteral("BCV").contains(tipo.at(0));
}

bool LancamentoDireto(const QString& tipo)
{
    return !tipo.isEmpty() && QStringLiteral("DFN").contains(tipo.at(0));
}

QString MensagemTipoInvalido()
{
    return QStringLiteral("Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                          "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
}

// Finds the cheques of one day whose key is above the mark the caller binds. TRUNC lets a DATA
// with a time of day match; :DATA itself must be bound without one.
QStringList SqlChequePre()
{
    return {QStringLiteral("SELECT * FROM TALVO_FIN.V_CHEQUE_PRE"), QStringLiteral("WHERE TRUNC(DATA) = :DATA"),
            QStringLiteral("AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence")};
}

// Lists the entries already posted, as a UNION of four kinds: receipts on a title, bank movements,
// post-dated cheques and conversions. Columns match by position and take their names from the
// first SELECT, so a column added to one branch has to be added to all four. The zeros are keys
// that don't apply to that kind; DetalheLancamento reads them to tell the kinds apart. :LOCAL is
// compared exactly here, while :EMPRESA accepts 0 for all.
QStringList SqlBaixa()
{
    // Every kind keeps the titles of the company and local company, of a type for
    // receivables the user is allowed.
    const QString titulo = QStringLiteral(
        "   AND (T.CODIGO_EMPRESA = :EMPRESA OR :EMPRESA = 0) AND T.CODIGO_EMPRESA_LOCAL = :LOCAL"
        " AND B.RECEBER = 1 AND TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO(B.CODIGO_TIPO_BAIXA) = 1");
    // The totals are window sums over the rows left after the :TIPO_BAIXA filter, so each row
    // carries them. DISTINCT matters because the joins give one row per title: a movement of 300
    // that settled three titles with the same type gives three equal rows and must count as 300,
    // not 900. Conversions are kept out of the first branch by TIPO <> 'V' and come from the last,
    // valued by their destination titles and with the conversion number in the receipt column.
    return {
        QStringLiteral("SELECT X.*, SUM(X.VALOR) OVER () VALOR_TOTAL, COUNT(*) OVER () QUANTIDADE_TOTAL FROM ("),
        QStringLiteral("SELECT DISTINCT F.DATA, F.CODIGO_TIPO_BAIXA, 'T I T' ESPECIE, T.NUMERO_TITULO DOCUMENTO,"),
        QStringLiteral("       B.DESCRICAO DESCRICAO_HISTORICO, F.VALOR_LIQUIDO VALOR, F.SEQUENCIAL_RECEBIMENTO_FATURA,"),
        QStringLiteral("       T.SEQUENCIAL_TITULO_RECEBER TITULO, 0 MOVIMENTO_BANCARIO, 0 CHEQUE_PRE"),
        QStringLiteral("  FROM TALVO_FIN.RECEBIMENTO_FATURA F, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TIPO_BAIXA B"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = F.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA AND B.TIPO <> 'V'"),
        titulo,
        QStringLiteral("   AND F.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT DISTINCT TRUNC(M.DATA), R.CODIGO_TIPO_BAIXA, M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO,"),
        QStringLiteral("       H.DESCRICAO, M.VALOR, 0, 0, M.SEQUENCIAL_MOVIMENTO_BANCARIO, 0"),
        QStringLiteral("  FROM TALVO_FIN.MOVIMENTO_BANCARIO M, TALVO_FIN.RECEBIMENTO_TITULO R, TALVO_FIN.TITULO_RECEBER T,"),
        QStringLiteral("       TALVO_FIN.TIPO_BAIXA B, TALVO_FIN.HISTORICO_BANCARIO H"),
        QStringLiteral(" WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND B.CODIGO_TIPO_BAIXA = R.CODIGO_TIPO_BAIXA AND H.CODIGO_HISTORICO(+) = M.CODIGO_HISTORICO"),
        QStringLiteral("   AND T.VALOR_RECEBIDO IS NOT NULL"),
        titulo,
        QStringLiteral("   AND R.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT DISTINCT TRUNC(C.DATA), RC.CODIGO_TIPO_BAIXA, 'P R E', TO_CHAR(C.NUMERO_CHEQUE),"),
        QStringLiteral("       B.DESCRICAO, C.VALOR, 0, 0, 0, C.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  FROM TALVO_FIN.CHEQUE_PRE C, TALVO_FIN.LINK_RECEBIMENTO_CHEQUE L,"),
        QStringLiteral("       TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE RC, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TIPO_BAIXA B"),
        QStringLiteral(" WHERE L.SEQUENCIAL_CHEQUE_PRE = C.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("   AND RC.ID_RECEBIMENTO_TITULO_CHEQUE = L.ID_RECEBIMENTO_TITULO_CHEQUE"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = RC.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND B.CODIGO_TIPO_BAIXA = RC.CODIGO_TIPO_BAIXA AND T.VALOR_RECEBIDO IS NOT NULL"),
        titulo,
        QStringLiteral("   AND RC.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT DISTINCT CV.DATA, F.CODIGO_TIPO_BAIXA, 'CONV.', TO_CHAR(CV.SEQUENCIAL_CONVERSAO),"),
        QStringLiteral("       'CONVERSÃO DE TÍTULOS',"),
        QStringLiteral("       (SELECT SUM(D.VALOR) FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER ID, TALVO_FIN.TITULO_RECEBER D"),
        QStringLiteral("         WHERE ID.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO"),
        QStringLiteral("           AND D.SEQUENCIAL_TITULO_RECEBER = ID.SEQUENCIAL_TITULO_DESTINO),"),
        QStringLiteral("       CV.SEQUENCIAL_CONVERSAO, 0, 0, 0"),
        QStringLiteral("  FROM TALVO_FIN.CONVERSAO_TITULO_RECEBER CV, TALVO_FIN.ITEM_CONVERSAO_RECEBER I,"),
        QStringLiteral("       TALVO_FIN.RECEBIMENTO_FATURA F, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.TIPO_BAIXA B"),
        QStringLiteral(" WHERE I.SEQUENCIAL_CONVERSAO = CV.SEQUENCIAL_CONVERSAO"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM"),
        QStringLiteral("   AND F.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND B.CODIGO_TIPO_BAIXA = F.CODIGO_TIPO_BAIXA AND B.TIPO = 'V'"),
        titulo,
        QStringLiteral("   AND CV.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral(") X WHERE (X.CODIGO_TIPO_BAIXA = :TIPO_BAIXA OR :TIPO_BAIXA = 0)"),
        QStringLiteral(" ORDER BY X.DATA"),
    };
}

// Works out the kind of an entry from the keys of a SqlBaixa row. The order of the tests matters:
// a cheque key wins over the others, a movement over a title, and a row with all three at 0 is a
// conversion. Keys 10, 0, 0 with fatura 77 give Fatura and key 77; 0, 5, 0 give Movimento and key
// 5; 0, 0, 0 with fatura 12 give Conversao and key 12, because SqlBaixa puts the conversion number
// there.
Detalhe DetalheLancamento(qlonglong titulo, qlonglong movimento, qlonglong cheque, qlonglong fatura,
                          int permiteCancelar)
{
    if (titulo != 0 && movimento == 0 && cheque == 0)
        return {Lancamento::Fatura, QStringLiteral("Q_Recebimento_Fatura"), fatura, true, false, false};
    if (movimento != 0 && cheque == 0)
        return {Lancamento::Movimento, QStringLiteral("Q_Recebimento"), movimento, true, permiteCancelar == 1, false};
    if (cheque != 0)
        return {Lancamento::Cheque, QStringLiteral("Q_Recebimento_Titulo_Cheque"), cheque, true, false, false};
    return {Lancamento::Conversao, QStringLiteral("Q_Recebimento_Conversao"), fatura, false, false, true};
}

// Assembles the query in three parts: a common column list that ends in a comma, the key column
// with FROM and WHERE of the kind, and common joins that start with AND. Each case must therefore
// add at least one column, use the aliases R, T and E, and end inside its WHERE. The parameter
// name differs per kind, so the caller has to bind the one that belongs to it.
QStringList SqlDetalhe(Lancamento tipo)
{
    QStringList sql{
        QStringLiteral("SELECT E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.CODIGO_CLIENTE,"),
        QStringLiteral("       SUBSTR(TALVO_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) DESCRICAO,"),
        QStringLiteral("       R.VALOR_BRUTO, NVL(R.ACRESCIMO1 + R.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("       NVL(R.DESCONTO1 + R.DESCONTO2, 0) DESCONTOS, R.VALOR_LIQUIDO,"),
    };
    switch (tipo) {
    case Lancamento::Fatura:
        sql << QStringLiteral("       R.SEQUENCIAL_RECEBIMENTO_FATURA")
            << QStringLiteral("  FROM TALVO_FIN.RECEBIMENTO_FATURA R, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E")
            << QStringLiteral(" WHERE R.SEQUENCIAL_RECEBIMENTO_FATURA = :SEQUENCIAL_RECEBIMENTO_FATURA");
        break;
    // A movement can cover several titles, so the title key is selected too; chaveLancada needs
    // both to name one receipt.
    case Lancamento::Movimento:
        sql << QStringLiteral("       R.SEQUENCIAL_MOVIMENTO_BANCARIO, R.SEQUENCIAL_TITULO_RECEBER")
            << QStringLiteral("  FROM TALVO_FIN.RECEBIMENTO_TITULO R, TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E")
            << QStringLiteral(" WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO_BANCARIO");
        break;
    case Lancamento::Cheque:
        sql << QStringLiteral("       R.ID_RECEBIMENTO_TITULO_CHEQUE")
            << QStringLiteral("  FROM TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE R, TALVO_FIN.LINK_RECEBIMENTO_CHEQUE L,")
            << QStringLiteral("       TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E")
            << QStringLiteral(" WHERE L.ID_RECEBIMENTO_TITULO_CHEQUE = R.ID_RECEBIMENTO_TITULO_CHEQUE")
            << QStringLiteral("   AND L.SEQUENCIAL_CHEQUE_PRE = :CHEQUE_PRE");
        break;
    case Lancamento::Conversao:
        sql << QStringLiteral("       R.SEQUENCIAL_RECEBIMENTO_FATURA")
            << QStringLiteral("  FROM TALVO_FIN.RECEBIMENTO_FATURA R, TALVO_FIN.ITEM_CONVERSAO_RECEBER I,")
            << QStringLiteral("       TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E")
            << QStringLiteral(" WHERE R.SEQUENCIAL_TITULO_RECEBER = I.SEQUENCIAL_TITULO_ORIGEM")
            << QStringLiteral("   AND I.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO");
        break;
    }
    sql << QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER")
        << QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO")
        << QStringLiteral(" ORDER BY E.CODIGO_ESPECIE, T.NUMERO_TITULO");
    return sql;
}

} // namespace talvo::finance::liquidacao

namespace talvo::finance::liquidacao {

namespace {

// Replaces the whole list kept under chave 1, so titles of an earlier request don't linger. The
// values are integers formatted by arg, so no quoting is needed.
void marcaChave1(db::Database& db, const QList<qlonglong>& titulos)
{
    db.Execute(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 1"));
    for (qlonglong t : titulos)
        db.Execute(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(t));
}

// Result for a settlement that stops: it sets the notice, its message and whether settling is to
// be disabled, and leaves titles, total and next step as ResultadoBaixa starts them.
ResultadoBaixa para(ResultadoBaixa::Aviso aviso, const QString& mensagem, bool desabilita = false)
{
    ResultadoBaixa r;
    r.aviso = aviso;
    r.mensagem = mensagem;
    r.desabilitaBaixar = desabilita;
    return r;
}

} // namespace

// Checks a request and, if it passes, stores the work rows and tells the window what comes next. A
// refused type returns before EsvaziaTrabalho is called. The later refusals come after it, and all
// but the conversion's test for a single client come before any new row is written. Callers must
// look at aviso and desabilitaBaixar before using passo.
ResultadoBaixa PreparaBaixa(db::Database& db, const PedidoBaixa& p)
{
    using Aviso = ResultadoBaixa::Aviso;
    if (p.tipoBaixa == 0)
        return para(Aviso::Informacao, QStringLiteral("Tipo de baixa inválida !"), true);
    const TipoBaixa tipo = LeTipoBaixa(db, p.tipoBaixa);
    switch (AvaliaTipo(p.tipoBaixa, tipo.tipo)) {
    case SituacaoTipo::Desabilita:
        return para(Aviso::Nenhum, QString(), true);
    case SituacaoTipo::Invalida:
        return para(Aviso::Informacao, MensagemTipoInvalido(), true);
    case SituacaoTipo::Valida:
        break;
    }
    EsvaziaTrabalho(db);
    const bool direto = LancamentoDireto(tipo.tipo);
    // Direct types work on the current title alone. With titles 11 and 12 marked and 15 current,
    // type D gives {15} and type B gives {11, 12}; with nothing marked both give {15}.
    const QList<qlonglong> titulos = direto || p.marcados.isEmpty() ? QList<qlonglong>{p.atual} : p.marcados;
    // A title settled alone is checked as a marked one would be.
    marcaChave1(db, p.marcados.isEmpty() ? QList<qlonglong>{p.atual} : p.marcados);
    const QStringList proibidos = TitulosProibidos(db, p.tipoBaixa);
    if (!proibidos.isEmpty())
        return para(Aviso::Informacao, MensagemProibidos(proibidos));
    const auto parametros = LeParametros(db, p.empresa);
    if (!parametros)
        return para(Aviso::Atencao, QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!"));
    // A title another desktop settled meanwhile would get an empty receipt; a whole
    // return is posted with nothing received.
    if (!(direto && p.integral))
        if (const QStringList semAberto = TitulosSemAberto(db, titulos); !semAberto.isEmpty())
            return para(Aviso::Informacao, MensagemSemAberto(semAberto));

    ResultadoBaixa r;
    for (qlonglong t : titulos) {
        const LinhaTrabalho l =
            MontaLinhaTrabalho(LeTituloAberto(db, t, p.dataBase), *parametros, p.dataBase, p.tipoBaixa, direto && p.integral);
        GravaLinhaTrabalho(db, l, p.empresa);
        r.titulos << t;
        r.totalLiquido += l.valorLiquido;
    }
    const QChar letra = tipo.tipo.at(0);
    if (direto)
        r.passo = ResultadoBaixa::Passo::Direto;
    else if (letra == u'B')
        r.passo = ResultadoBaixa::Passo::Banco;
    else if (letra == u'C')
        r.passo = ResultadoBaixa::Passo::Cheque;
    else {
        // D, F, N, B and C are handled above, so only V gets here. The clients are counted from
        // the work rows just written, which is why this test can't come earlier; titles of two
        // different clients give two rows and a refusal.
        db::Query clientes;
        clientes.SetDatabase(&db);
        clientes.SQL().setLines({QStringLiteral("select distinct t.codigo_cliente from work_recebimento w, talvo_fin.titulo_receber t"),
                                 QStringLiteral(" where t.sequencial_titulo_receber = w.sequencial_titulo_receber ")});
        clientes.Open();
        if (clientes.RecordCount() > 1)
            return para(Aviso::Erro, QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
        r.passo = ResultadoBaixa::Passo::Conversao;
    }
    return r;
}

} // namespace talvo::finance::liquidacao

namespace talvo::finance::liquidacao {

namespace {

// The alias WORK_RECEBIMENTO lets one column list serve both the work table and, in
// SqlRecebimentoLancado, a posted table under that name. The last line has no comma:
// SqlRecebimentoTitulo goes straight on with FROM, and SqlRecebimentoLancado adds the comma
// itself.
QStringList listaTrabalho()
{
    return {
        QStringLiteral("SELECT WORK_RECEBIMENTO.*, E.CODIGO_ESPECIE, T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA,"),
        QStringLiteral("       T.CODIGO_EMPRESA_LOCAL, T.CODIGO_INDICE, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.DATA_DESCONTO,"),
        QStringLiteral("       T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,"),
        QStringLiteral("       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,"),
        QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, NULL) VALOR_ABERTO,"),
        QStringLiteral("       NVL(WORK_RECEBIMENTO.ACRESCIMO1 + WORK_RECEBIMENTO.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("       NVL(WORK_RECEBIMENTO.DESCONTO1 + WORK_RECEBIMENTO.DESCONTO2, 0) DESCONTOS"),
    };
}

// Continues a FROM line that ends in a comma and stops inside the WHERE. The four account joins
// are outer joins because SqlModificaTrabalho stores a null account when its amount is zero, and
// the row must still be listed.
QStringList juncoesTrabalho()
{
    return {
        QStringLiteral("       TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E,"),
        QStringLiteral("       TALVO_FIS.CONTA_CONTABIL CA1, TALVO_FIS.CONTA_CONTABIL CA2,"),
        QStringLiteral("       TALVO_FIS.CONTA_CONTABIL CD1, TALVO_FIS.CONTA_CONTABIL CD2"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND E.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("   AND CA1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO1"),
        QStringLiteral("   AND CA2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_ACRESCIMO2"),
        QStringLiteral("   AND CD1.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO1"),
        QStringLiteral("   AND CD2.CODIGO_CONTA_CONTABIL(+) = WORK_RECEBIMENTO.CONTA_DESCONTO2"),
    };
}

const char* tabelaLancada(Lancamento tipo)
{
    switch (tipo) {
    case Lancamento::Fatura:
        return "TALVO_FIN.RECEBIMENTO_FATURA";
    case Lancamento::Movimento:
        return "TALVO_FIN.RECEBIMENTO_TITULO";
    case Lancamento::Cheque:
        return "TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE";
    case Lancamento::Conversao:
        break;
    }
    throw std::logic_error("a conversion has no accounts to change");
}

// Condition that names one posted row, with the prefix put before each parameter: an empty prefix
// gives :CHAVE for the query, OLD_ gives :OLD_CHAVE for the update. A movement can settle several
// titles, so its key is the pair of movement and title; arg replaces both places of %1 at once.
QString chaveLancada(Lancamento tipo, const QString& prefixo)
{
    switch (tipo) {
    case Lancamento::Fatura:
        return QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA = :%1CHAVE").arg(prefixo);
    case Lancamento::Movimento:
        return QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO = :%1CHAVE AND SEQUENCIAL_TITULO_RECEBER = :%1TITULO").arg(prefixo);
    case Lancamento::Cheque:
        return QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE = :%1CHAVE").arg(prefixo);
    case Lancamento::Conversao:
        break;
    }
    throw std::logic_error("a conversion has no accounts to change");
}

} // namespace

// Lists just the work rows whose title, movement and cheque keys are all above zero; a row with 0
// or null in one of them, say title 50 with movement 0, stays out.
QStringList SqlRecebimentoTitulo()
{
    QStringList sql = listaTrabalho();
    sql << QStringLiteral("  FROM WORK_RECEBIMENTO,") << juncoesTrabalho()
        << QStringLiteral("   AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER > 0")
        << QStringLiteral("   AND WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO > 0")
        << QStringLiteral("   AND WORK_RECEBIMENTO.SEQUENCIAL_CHEQUE_PRE > 0");
    return sql;
}

QStringList SqlRecebimentoLancado(Lancamento tipo)
{
    // The key columns come back as CHAVE (and TITULO) so the update object finds
    // them as :OLD_CHAVE.
    QString chave;
    switch (tipo) {
    case Lancamento::Fatura:
        chave = QStringLiteral("WORK_RECEBIMENTO.SEQUENCIAL_RECEBIMENTO_FATURA CHAVE");
        break;
    case Lancamento::Movimento:
        chave = QStringLiteral("WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO CHAVE, "
                               "WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER TITULO");
        break;
    case Lancamento::Cheque:
        chave = QStringLiteral("WORK_RECEBIMENTO.ID_RECEBIMENTO_TITULO_CHEQUE CHAVE");
        break;
    case Lancamento::Conversao:
        tabelaLancada(tipo);
    }
    QStringList sql = listaTrabalho();
    sql.last() += QStringLiteral(",");
    // SEQUENCIAL_TITULO_RECEBER also exists in T, so the bare names of chaveLancada need the
    // alias, put before the first and, through replace, after each AND. A movement ends as
    // WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :CHAVE AND
    // WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER = :TITULO.
    sql << QStringLiteral("       ") + chave
        << QStringLiteral("  FROM %1 WORK_RECEBIMENTO,").arg(QLatin1String(tabelaLancada(tipo))) << juncoesTrabalho()
        << QStringLiteral("   AND WORK_RECEBIMENTO.") + chaveLancada(tipo, QString()).replace(
               QStringLiteral(" AND "), QStringLiteral(" AND WORK_RECEBIMENTO."));
    return sql;
}

// An account is stored only next to an amount: with ACRESCIMO1 at 0 or null, DECODE writes null to
// CONTA_ACRESCIMO1, and with 12.50 it keeps the chosen account. The WHERE uses the old values of
// the three keys because SET may change those same columns.
QStringList SqlModificaTrabalho()
{
    return {
        QStringLiteral("UPDATE WORK_RECEBIMENTO SET"),
        QStringLiteral("  SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE,"),
        QStringLiteral("  SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER, CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA,"),
        QStringLiteral("  VALOR_BRUTO = :VALOR_BRUTO, VALOR_LIQUIDO = :VALOR_LIQUIDO, ACRESCIMO1 = :ACRESCIMO1,"),
        QStringLiteral("  ACRESCIMO2 = :ACRESCIMO2, DESCONTO1 = :DESCONTO1, DESCONTO2 = :DESCONTO2, DATA = TRUNC(:DATA),"),
        QStringLiteral("  CONTA_ACRESCIMO1 = DECODE(NVL(:ACRESCIMO1, 0), 0, NULL, :CONTA_ACRESCIMO1),"),
        QStringLiteral("  CONTA_ACRESCIMO2 = DECODE(NVL(:ACRESCIMO2, 0), 0, NULL, :CONTA_ACRESCIMO2),"),
        QStringLiteral("  CONTA_DESCONTO1 = DECODE(NVL(:DESCONTO1, 0), 0, NULL, :CONTA_DESCONTO1),"),
        QStringLiteral("  CONTA_DESCONTO2 = DECODE(NVL(:DESCONTO2, 0), 0, NULL, :CONTA_DESCONTO2),"),
        QStringLiteral("  OBSERVACAO = :OBSERVACAO"),
        QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("   AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("   AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"),
    };
}

// Applies the same account rule as SqlModificaTrabalho. Values pair with columns by position, and
// CONTA_ACRESCIMO1 stands apart from the other accounts, so a change in one list must be made at
// the same place in the other.
QStringList SqlInsereTrabalho()
{
    return {
        QStringLiteral("INSERT INTO WORK_RECEBIMENTO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CHEQUE_PRE,"),
        QStringLiteral("  SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,"),
        QStringLiteral("  ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,"),
        QStringLiteral("  CONTA_DESCONTO2, OBSERVACAO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CHEQUE_PRE, :SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("  DECODE(NVL(:ACRESCIMO1, 0), 0, NULL, :CONTA_ACRESCIMO1), :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,"),
        QStringLiteral("  :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, TRUNC(:DATA),"),
        QStringLiteral("  DECODE(NVL(:ACRESCIMO2, 0), 0, NULL, :CONTA_ACRESCIMO2),"),
        QStringLiteral("  DECODE(NVL(:DESCONTO1, 0), 0, NULL, :CONTA_DESCONTO1),"),
        QStringLiteral("  DECODE(NVL(:DESCONTO2, 0), 0, NULL, :CONTA_DESCONTO2), :OBSERVACAO)"),
    };
}

QStringList SqlExcluiTrabalho()
{
    return {
        QStringLiteral("DELETE FROM WORK_RECEBIMENTO"),
        QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"),
        QStringLiteral("   AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("   AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER"),
    };
}

// Changes the four accounts of a posted receipt and leaves its amounts alone. The key comes back
// from SqlRecebimentoLancado as CHAVE and TITULO, hence the OLD_ prefix. A conversion throws from
// tabelaLancada.
QStringList SqlModificaContas(Lancamento tipo)
{
    return {
        QStringLiteral("UPDATE %1 SET").arg(QLatin1String(tabelaLancada(tipo))),
        QStringLiteral("  CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"),
        QStringLiteral("  CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2"),
        QStringLiteral(" WHERE ") + chaveLancada(tipo, QStringLiteral("OLD_")),
    };
}

namespace {

// Each name serves as column and as parameter, in both the UPDATE and the INSERT of a cheque, so a
// column added here reaches both. A new date column also needs a look at valorCheque.
const char* kColunasCheque[] = {"SEQUENCIAL_COBRANCA", "CODIGO_CLIENTE", "CODIGO_EMPENHO", "CODIGO_TIPO_BAIXA",
                                "CODIGO_BANCO", "CODIGO_AGENCIA", "NUMERO_CONTA", "NUMERO_CHEQUE", "TIPO_PESSOA", "CPF",
                                "VALOR", "DATA", "VENCIMENTO_ORIGINAL", "VENCIMENTO", "DATA_DEVOLUCAO",
                                "NUMERO_COBRANCA", "ACRESCIMO", "DESCONTO", "SEQUENCIAL_AGENCIA", "PORTADOR",
                                "CODIGO_REPRESENTANTE", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_BARRA"};

// Dates are cut to the day, and a null NUMERO_COBRANCA is stored as 0. The prefix test covers both
// VENCIMENTO and VENCIMENTO_ORIGINAL; a later column that starts that way would be truncated as a
// date too.
QString valorCheque(const QString& c)
{
    if (c == QLatin1String("DATA") || c.startsWith(QLatin1String("VENCIMENTO")) || c == QLatin1String("DATA_DEVOLUCAO"))
        return QStringLiteral("TRUNC(:%1)").arg(c);
    if (c == QLatin1String("NUMERO_COBRANCA"))
        return QStringLiteral("NVL(:NUMERO_COBRANCA, 0)");
    return QStringLiteral(":") + c;
}

} // namespace

// The key, the company, the local company and SEQUENCIAL_CONTA_CORRENTE aren't in the shared list,
// so this update can't change them; SqlInsereCheque sets them.
QStringList SqlModificaCheque()
{
    QStringList sets;
    for (const char* c : kColunasCheque)
        sets << QStringLiteral("  %1 = %2").arg(QLatin1String(c), valorCheque(QLatin1String(c)));
    QStringList sql{QStringLiteral("UPDATE TALVO_FIN.CHEQUE_PRE SET")};
    // Joining with a comma and a line break and then splitting at the break leaves one line per
    // column, each with its comma except the last, right before WHERE.
    sql << sets.join(QStringLiteral(",\n")).split(u'\n');
    sql << QStringLiteral(" WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE");
    return sql;
}

QStringList SqlInsereCheque()
{
    QStringList colunas{QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), QStringLiteral("CODIGO_EMPRESA"),
                        QStringLiteral("CODIGO_EMPRESA_LOCAL"), QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")};
    QStringList valores{QStringLiteral(":SEQUENCIAL_CHEQUE_PRE"), QStringLiteral(":CODIGO_EMPRESA"),
                        QStringLiteral(":CODIGO_EMPRESA_LOCAL"), QStringLiteral(":SEQUENCIAL_CONTA_CORRENTE")};
    for (const char* c : kColunasCheque) {
        colunas << QLatin1String(c);
        valores << valorCheque(QLatin1String(c));
    }
    return {QStringLiteral("INSERT INTO TALVO_FIN.CHEQUE_PRE (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")"),
            QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

QStringList SqlExcluiCheque()
{
    return {QStringLiteral("DELETE FROM TALVO_FIN.CHEQUE_PRE"),
            QStringLiteral(" WHERE SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE")};
}

// The added row with code 0 stands for all companies, the value that switches the company test off
// in SqlTituloAberto and SqlBaixa. Sorting is by text: company 1 shows as (01), and in a binary
// sort '(0)' comes before it because ')' precedes the digits.
QStringList SqlEmpresa()
{
    return {
        QStringLiteral("SELECT CODIGO_EMPRESA, DESCRICAO FROM ("),
        QStringLiteral("SELECT 0 CODIGO_EMPRESA, '(0) <Todas> ' DESCRICAO FROM DUAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT E.CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(E.CODIGO_EMPRESA, '00')) || ') ' || E.RAZAO_SOCIAL"),
        QStringLiteral("  FROM TALVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE TALVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1)"),
        QStringLiteral(" ORDER BY DESCRICAO"),
    };
}

// Code 0 is the row for all types, as the :TIPO_BAIXA = 0 test in SqlBaixa expects. The six
// letters are those AvaliaTipo accepts and have to stay in step with it.
QStringList SqlTipoBaixaFiltro()
{
    return {
        QStringLiteral("SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM ("),
        QStringLiteral("SELECT 0 CODIGO_TIPO_BAIXA, '<Todos>' DESCRICAO FROM DUAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT CODIGO_TIPO_BAIXA, DESCRICAO FROM TALVO_FIN.TIPO_BAIXA"),
        QStringLiteral(" WHERE TIPO IN ('C', 'B', 'N', 'D', 'F', 'V')"),
        QStringLiteral("   AND RECEBER = 1 AND talvo_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1)"),
        QStringLiteral(" ORDER BY CODIGO_TIPO_BAIXA"),
    };
}

// A search takes its result by column position, and the code is the second one here, so new
// columns belong at the end. The :wordsearch parameter calls for a search opened with word search
// on.
QStringList SqlPesquisaTipoBaixa()
{
    return {
        QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\", "),
        QStringLiteral("       DECODE(Tipo,'C', 'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento', 'F', 'Desconto Folha', "
                       "'D', 'A Vista', 'V', 'Conversão', '') \"Tipo\" "),
        QStringLiteral("  FROM TALVO_FIN.Tipo_Baixa "),
        QStringLiteral(" WHERE Descricao like :wordsearch "),
        QStringLiteral("   AND Tipo in ('C', 'B', 'N', 'D', 'F', 'V' ) "),
        QStringLiteral("   AND RECEBER = 1 AND talvo_fin.pkg_tipo_baixa.permissao_usuario(codigo_tipo_baixa) = 1 "),
    };
}

// The labels stand in the order of the cases in FiltroCriterio; a caller that turns a list
// position into a Criterio relies on that order.
QStringList Criterios()
{
    return {QStringLiteral("Chave"),   QStringLiteral("Número Título"), QStringLiteral("Cliente"),
            QStringLiteral("Período"), QStringLiteral("Código Barras"), QStringLiteral("Representante")};
}

// Each piece starts with AND and needs a statement with an open WHERE before it. A value outside
// the enum gives an empty list, which means no extra restriction.
QStringList FiltroCriterio(Criterio c)
{
    switch (c) {
    case Criterio::Chave:
        return {QStringLiteral("AND SEQUENCIAL_TITULO_RECEBER = :chave ")};
    case Criterio::NumeroTitulo:
        return {QStringLiteral("AND NUMERO_TITULO = :numero_titulo ")};
    case Criterio::Cliente:
        return FiltroClienteMes();
    case Criterio::Periodo:
        // TRUNC on the column keeps titles due on the last day even when the stored date has a
        // time.
        return {QStringLiteral("AND TRUNC(DATA_VENCIMENTO) BETWEEN :data_inicial AND :data_final ")};
    case Criterio::CodigoBarras:
        // The bar code read from a slip names the title through its digitable line.
        return {QStringLiteral("AND SEQUENCIAL_TITULO_RECEBER IN (SELECT B.SEQUENCIAL_TITULO_RECEBER"),
                QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER B"),
                QStringLiteral(" WHERE TALVO.SO_NUMERO(B.LINHA_DIGITAVEL_BOLETO) = TALVO.SO_NUMERO(:codigo_barras)) ")};
    case Criterio::Representante:
        return {QStringLiteral("AND CODIGO_REPRESENTANTE = :representante ")};
    }
    return {};
}

} // namespace talvo::finance::liquidacao

