// The list statement of the receivable titles: the status boxes, the search
// fields, the user restriction and the order, on a fresh database each.

#include "finance/receivables/titles/ConsultaTitulos.h"
#include "tests/finance/ReceivablesFixture.h"

namespace talvo::test {
namespace {

using namespace finance;

// Each test sets parameters on q, calls abre and compares the keys listed with those of the
// fixture's six titles. q lives through the whole test and keeps its parameter values when the
// text is loaded again, so a CHAVE or EMPRESA set before abre still holds; the three status boxes
// are bound anew by each call.
class ListaTitulos : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the query is attached to the db taken from it.
        ReceivablesFixture::SetUp();
        q = std::make_unique<db::Query>();
        q->SetDatabase(db.get());
        q->SQL().setLines(TextoConsultaTitulos());
        IniciaParametrosTitulos(*q);
    }

    // Opens the list as the window does and answers the keys listed.
    QString abre(const QString& aberto, const QString& liquidado, const QString& vencido, AberturaTitulos a = {})
    {
        q->Close();
        // PreparaAberturaTitulos writes operators and order into the statement itself, so each
        // opening has to start from the unchanged text.
        q->SQL().setLines(TextoConsultaTitulos());
        q->ParamByName("ABERTO")->SetAsString(aberto);
        q->ParamByName("LIQUIDADO")->SetAsString(liquidado);
        q->ParamByName("VENCIDO")->SetAsString(vencido);
        // The day and the user come from the fixture whatever the caller put in a; a test that
        // needs another user has to open the query itself.
        a.hoje = hoje;
        a.usuario = QStringLiteral("TALVO");
        PreparaAberturaTitulos(*q, a);
        q->Open();
        return chaves(*q);
    }

    std::unique_ptr<db::Query> q;
};

TEST_F(ListaTitulos, StatusBoxesSwitchTheirCriteria)
{
    // The boxes are no plain union. Settled alone gives 3,5 and overdue alone gives 2, but the two
    // together give 2,3: the pair asks for a passed due date, settled or not, so 5 drops out. With
    // no box checked the list is unfiltered, not empty.
    const struct {
        const char* aberto;
        const char* liquidado;
        const char* vencido;
        const char* chaves;
    } casos[] = {
        {"S", "N", "N", "1,4,6"},          // open, not yet due (due today included)
        {"S", "S", "N", "1,3,4,5,6"},      // not yet due, or settled
        {"S", "N", "S", "1,2,4,6"},        // every open title
        {"N", "S", "N", "3,5"},            // settled
        {"N", "S", "S", "2,3"},            // due date passed
        {"N", "N", "S", "2"},              // open and overdue
        {"S", "S", "S", "1,2,3,4,5,6"},
        {"N", "N", "N", "1,2,3,4,5,6"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.aberto) + c.liquidado + c.vencido);
        EXPECT_EQ(abre(c.aberto, c.liquidado, c.vencido), c.chaves);
    }
}

TEST_F(ListaTitulos, AKeyShowsThatTitleWhateverItsStateAndMinusOneNone)
{
    // The key wins over the boxes: S,N,N alone would list 1,4,6 and N,N,N all six.
    q->ParamByName("CHAVE")->SetAsInteger(3);
    EXPECT_EQ(abre("S", "N", "N"), "3");
    q->ParamByName("CHAVE")->SetAsInteger(-1);
    EXPECT_EQ(abre("N", "N", "N"), "");
}

TEST_F(ListaTitulos, CompanyRestrictsAndAllCompaniesIsZero)
{
    q->ParamByName("EMPRESA")->SetAsInteger(2);
    EXPECT_EQ(abre("S", "S", "S"), "4");
    q->ParamByName("EMPRESA")->SetAsInteger(0);
    EXPECT_EQ(abre("S", "S", "S"), "1,2,3,4,5,6");
}

TEST_F(ListaTitulos, SearchFieldsSwitchTheirCriterionWithTheValueBound)
{
    const QString amanha10 = hoje.addDays(10).toString("dd/MM/yyyy");
    // Texts are written as a user types them, 150,50 with a decimal comma and dates as dd/MM/yyyy.
    // Field 0 is compared as text, so Contendo 100 finds every title but 4, whose number starts
    // with 200.
    const struct {
        int campo;
        const char* operador;
        QString texto;
        const char* chaves;
    } casos[] = {
        {0, "Contendo", "100", "1,2,3,5,6"},
        {0, "Iniciado", "200", "4"},
        {0, "Finalizado", "02", "2"},
        {0, "=", "1002", "2"},
        {0, "<>", "1002", "1,3,4,5,6"},
        {1, "=", "3", "3"},
        {1, ">=", "5", "5,6"},
        {4, "Contendo", "beta", "2,4"},   // upper-cased before the search
        {4, "Finalizado", "ltda", "1,3,5,6"},
        {5, "Iniciado", "AL", "1,3,5,6"},
        {8, "=", amanha10, "1"},
        {11, ">", "300", "4,5"},
        {11, "=", "150,50", "6"},
        {13, "=", "VENDAS", "1,2,3,4,5,6"},
        {14, "=", "abc", ""},              // a borderô that is no number searches 0
        {15, "=", "2", "2,4"},
        {20, "=", "sim", "1"},             // a slip with an inconsistency counts as not generated
        {20, "=", "NÃO", "2,3,4,5,6"},
        {0, "Contendo", "' OR 1=1 --", ""}, // the text is a value, never SQL
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.campo).arg(QString::fromLatin1(c.operador), c.texto).toStdString());
        AberturaTitulos a;
        a.campo = c.campo;
        a.operador = QString::fromLatin1(c.operador);
        a.texto = c.campo == CampoBoletoGerado ? NormalizaSimNao(c.texto) : c.texto;
        q->ParamByName("CHAVE")->SetAsInteger(0); // as the search button does
        EXPECT_EQ(abre("S", "S", "S", a), c.chaves);
    }
}

TEST_F(ListaTitulos, DueDatePeriodTakesBothDays)
{
    AberturaTitulos a;
    a.campo = CampoPeriodo;
    a.operador = QStringLiteral("Entre");
    // Title 6 falls due today, the first day of the period, and is listed; title 1, due in ten
    // days, stays out.
    a.dataInicial = hoje;
    a.dataFinal = hoje.addDays(3);
    EXPECT_EQ(abre("S", "S", "S", a), "4,6");
}

TEST_F(ListaTitulos, ANumberFieldRefusesTextWithAConversionError)
{
    // Unlike field 14, which searches 0 for abc, these fields raise. abre has closed the query by
    // then, so the list stays closed instead of showing the earlier rows.
    for (int campo : {1, 6, 11, 7}) {
        SCOPED_TRACE(campo);
        AberturaTitulos a;
        a.campo = campo;
        a.operador = QStringLiteral("=");
        a.texto = QStringLiteral("abc");
        EXPECT_THROW(abre("S", "S", "S", a), db::DatabaseError);
        EXPECT_FALSE(q->Active());
    }
}

TEST_F(ListaTitulos, OnlyOperatorsOfTheListEnterTheStatement)
{
    // An operator becomes part of the SQL text and cannot be bound like a value, so an unknown one
    // is refused. Contendo becomes LIKE in its own criterion; the title number criterion still has
    // its == form, so neither call touched it.
    EXPECT_THROW(AplicaOperadorCriterio(*q, QStringLiteral("CRITERIO-00"), QStringLiteral("= 1 OR 1")),
                 db::DatabaseError);
    AplicaOperadorCriterio(*q, QStringLiteral("CRITERIO-04"), QStringLiteral("Contendo"));
    EXPECT_TRUE(q->SQL().Text().contains("CLIENTE.RAZAO_SOCIAL LIKE :FAVORECIDO"));
    EXPECT_TRUE(q->SQL().Text().contains("TITULO_RECEBER.NUMERO_TITULO == :NUMERO_TITULO"));
}

TEST_F(ListaTitulos, AUserWithoutTheRightOrWithoutAnEmployeeRowSeesOnlyHisTitles)
{
    EXPECT_FALSE(RestringeTitulosUsuario(QStringLiteral("TALVO")));
    EXPECT_TRUE(RestringeTitulosUsuario(QStringLiteral("OUTRO")));
    exec("UPDATE talvo_rh.funcionario SET visualizar_titulo_receber = 0");
    EXPECT_TRUE(RestringeTitulosUsuario(QStringLiteral("TALVO")));
    AberturaTitulos a;
    a.restringeUsuario = true;
    // The opening is written out here because abre would put TALVO back as the user. All boxes are
    // checked, so the restriction alone brings six titles down to one.
    q->Close();
    q->SQL().setLines(TextoConsultaTitulos());
    a.hoje = hoje;
    a.usuario = QStringLiteral("OUTRO");
    q->ParamByName("ABERTO")->SetAsString("S");
    q->ParamByName("LIQUIDADO")->SetAsString("S");
    q->ParamByName("VENCIDO")->SetAsString("S");
    PreparaAberturaTitulos(*q, a);
    q->Open();
    EXPECT_EQ(chaves(*q), "4");
}

TEST_F(ListaTitulos, ColumnsOfTheListRow)
{
    EXPECT_EQ(abre("S", "S", "S"), "1,2,3,4,5,6");
    ASSERT_TRUE(q->Locate("CHAVE", 2));
    EXPECT_EQ(q->FieldByName("DESCRICAO_TITULO")->AsString(), "BETA, FILIAL SUL");
    EXPECT_EQ(q->FieldByName("CODIGO_ESPECIE")->AsString(), "DUP");
    EXPECT_EQ(q->FieldByName("GERADO")->AsString(), "Não");
    EXPECT_EQ(q->FieldByName("QTDE_BOLETOS")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("QTDE_INCONSISTENCIAS")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString(), "Aprovado");
    EXPECT_EQ(q->FieldByName("CIFRA")->AsString(), "R$");
    EXPECT_EQ(q->FieldByName("CIFRA_MOEDA_NACIONAL")->AsString(), "R$");
    EXPECT_EQ(q->FieldByName("P_NUMERO_REF_FRIGORIFICO")->AsString(), "");
    EXPECT_DOUBLE_EQ(q->FieldByName("VALOR_ABERTO")->AsFloat(), 200.0);
    ASSERT_TRUE(q->Locate("CHAVE", 1));
    EXPECT_EQ(q->FieldByName("GERADO")->AsString(), "Sim");
}

TEST_F(ListaTitulos, TheGridOrderReplacesTheMarker)
{
    AberturaTitulos a;
    a.ordenacao = QStringLiteral("VALOR DESC ,CHAVE ASC");
    abre("S", "S", "S", a);
    QStringList ordem;
    // The cursor is walked by hand because the row order is what is tested: 6 with 150,50 comes
    // before 1 with 100.
    for (q->First(); !q->Eof(); q->Next())
        ordem << q->FieldByName("CHAVE")->AsString();
    EXPECT_EQ(ordem.join(','), "5,4,3,2,6,1");
    EXPECT_TRUE(q->SQL().Text().contains(" ORDER BY VALOR DESC ,CHAVE ASC  "));
}

TEST(ArredondaCasas, HalvesGoToTheEvenNeighbour)
{
    // These fractions are exact in binary, so they are true halves: 1012.5 goes down to 1012 and
    // 1037.5 up to 1038; at four places 10312.5 gives 10312 and 10937.5 gives 10938. 10.376 is no
    // half and rounds as usual. With 3 places the value comes back unrounded.
    EXPECT_DOUBLE_EQ(finance::ArredondaCasas(2, 10.125), 10.12);
    EXPECT_DOUBLE_EQ(finance::ArredondaCasas(2, 10.375), 10.38);
    EXPECT_DOUBLE_EQ(finance::ArredondaCasas(2, 10.376), 10.38);
    EXPECT_DOUBLE_EQ(finance::ArredondaCasas(4, 1.03125), 1.0312);
    EXPECT_DOUBLE_EQ(finance::ArredondaCasas(4, 1.09375), 1.0938);
    EXPECT_DOUBLE_EQ(finance::ArredondaCasas(3, 1.23456), 1.23456);
}

} // namespace
} // namespace talvo::test
