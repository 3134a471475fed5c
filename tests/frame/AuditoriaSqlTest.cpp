// The audit log, the SQL text routines and the changed-record test.

#include "tests/frame/FrameFixture.h"

#include "frame/U_RotinasBanco.h"

namespace talvo::frame::test {
namespace {

class Auditoria : public FrameFixture {
protected:
    void TearDown() override
    {
        AuditoriaHabilitada = false;
        FrameFixture::TearDown();
    }
};

TEST_F(Auditoria, WritesOnlyWhenSwitchedOnForAnOrdinaryUserAfterAListWindow)
{
    struct Case {
        const char* what;
        const char* ativa; // SQL value of ativa_log_auditoria; nullptr: no configuration row
        const char* usuario;
        bool listaAberta;
        bool grava;
    } cases[] = {
        {"switched off", "1", "MARIA", true, false},
        {"no configuration row", nullptr, "MARIA", true, false},
        {"switch Null", "NULL", "MARIA", true, false},
        {"schema owner", "0", "TALVO", true, false},
        {"no list window opened", "0", "MARIA", false, false},
        {"everything holds", "0", "MARIA", true, true},
    };
    for (const auto& c : cases) {
        exec("DELETE FROM talvo.config_talvo");
        exec("DELETE FROM talvo.log_talvo");
        if (c.ativa)
            exec(std::string("INSERT INTO talvo.config_talvo (ativa_log_auditoria) VALUES (") + c.ativa + ")");
        host->session().user = c.usuario;
        AuditoriaHabilitada = c.listaAberta;
        GravaLogAuditoria("Nota 12 alterada", "update", "F_Nota_Faturada");
        EXPECT_EQ(rows("select usuario, form, action, observacao from talvo.log_talvo"),
                  c.grava ? "MARIA|F_Nota_Faturada|update|Nota 12 alterada" : "")
            << c.what;
    }
}

TEST_F(Auditoria, AnEntryCommitsWhatTheCallerLeftPending)
{
    exec("INSERT INTO talvo.config_talvo (ativa_log_auditoria) VALUES (0)");
    host->session().user = "MARIA";
    AuditoriaHabilitada = true;
    auto& banco = DataModule_Library->Database1;
    banco.StartTransaction();
    exec("INSERT INTO talvo.parameters VALUES ('pendente')");
    GravaLogAuditoria("x", "insert", "F_Teste");
    banco.Rollback();
    EXPECT_EQ(rows("select name from talvo.parameters"), "pendente");
    EXPECT_EQ(rows("select count(*) from talvo.log_talvo"), "1");
}

TEST_F(Auditoria, AFailingInsertIsSwallowed)
{
    exec("INSERT INTO talvo.config_talvo (ativa_log_auditoria) VALUES (0)");
    exec("DROP TABLE talvo.log_talvo");
    host->session().user = "MARIA";
    AuditoriaHabilitada = true;
    EXPECT_NO_THROW(GravaLogAuditoria("x", "delete", "F_Teste"));
}

const QString kLinhaEmpresa =
    "/*EMPRESA(I)*/        AND NOTA_SAIDA.CODIGO_EMPRESA           = :EMPRESA /*EMPRESA(F)*/";

TEST(AlternaTrechosSQL, SwitchesBlocksOffAndBackExactly)
{
    struct Case {
        const char* what;
        QStringList sql;
        QStringList trechos;
        QStringList desligado; // after switching off
    } cases[] = {
        {"the example line",
         {"SELECT * FROM TALVO_MAT.NOTA_SAIDA WHERE 1 = 1", kLinhaEmpresa},
         {"EMPRESA"},
         {"SELECT * FROM TALVO_MAT.NOTA_SAIDA WHERE 1 = 1",
          "/*EMPRESA(R)        AND NOTA_SAIDA.CODIGO_EMPRESA           = ::EMPRESA EMPRESA(R)*/"}},
        {"two blocks of the same name",
         {"/*D(I)*/ AND A = :A /*D(F)*/", "AND X = 1", "/*D(I)*/ AND B = :B /*D(F)*/"},
         {"D"},
         {"/*D(R) AND A = ::A D(R)*/", "AND X = 1", "/*D(R) AND B = ::B D(R)*/"}},
        {"a literal with colons",
         {"/*H(I)*/ AND TO_CHAR(DATA, 'HH24:MI:SS') = :HORA /*H(F)*/"},
         {"H"},
         {"/*H(R) AND TO_CHAR(DATA, 'HH24::MI::SS') = ::HORA H(R)*/"}},
        {"a name whose markers are missing", {kLinhaEmpresa}, {"CLIENTE"}, {kLinhaEmpresa}},
        {"names are compared with case", {kLinhaEmpresa}, {"empresa"}, {kLinhaEmpresa}},
        {"a block over several lines",
         {"WHERE 1 = 1", "/*P(I)*/ AND A = :A", "  AND B = :B /*P(F)*/", "ORDER BY 1"},
         {"P"},
         {"WHERE 1 = 1", "/*P(R) AND A = ::A", "  AND B = ::B P(R)*/", "ORDER BY 1"}},
    };
    for (const auto& c : cases) {
        db::Query q;
        q.SQL().setLines(c.sql);
        AlternaTrechosSQL(q, c.trechos, false);
        EXPECT_EQ(q.SQL().lines(), c.desligado) << c.what;
        AlternaTrechosSQL(q, c.trechos, false);
        EXPECT_EQ(q.SQL().lines(), c.desligado) << c.what << ": already off";
        AlternaTrechosSQL(q, c.trechos, true);
        EXPECT_EQ(q.SQL().lines(), c.sql) << c.what << ": on again";
    }
}

TEST(AlternaTrechosSQL, AParameterOfASwitchedOffBlockIsNoParameter)
{
    db::Query q;
    q.SQL().setLines({"SELECT 1 FROM DUAL WHERE 1 = :UM", kLinhaEmpresa});
    EXPECT_EQ(q.ParamCount(), 2);
    AlternaTrechosSQL(q, {"EMPRESA"}, false);
    ASSERT_EQ(q.ParamCount(), 1);
    EXPECT_EQ(q.Params()[0]->Name(), "UM");
}

TEST(AlternaTrechosSQL, AnEndMarkerBeforeTheBeginIsLeftAlone)
{
    db::Query q;
    q.SQL().setLines({"/*X(F)*/ AND A = :A /*X(I)*/"});
    AlternaTrechosSQL(q, {"X"}, false);
    EXPECT_EQ(q.SQL().lines(), QStringList{"/*X(F)*/ AND A = :A /*X(I)*/"});
}

TEST(SubstituiTextoSQL, ReplacesInEveryLine)
{
    db::Query q;
    q.SQL().setLines({"SELECT A FROM T_ANO", "WHERE ANO = :ANO", ""});
    SubstituiTextoSQL(q, "ANO", "MES");
    EXPECT_EQ(q.SQL().lines(), (QStringList{"SELECT A FROM T_MES", "WHERE MES = :MES", ""}));
}

class RegistroAlteradoTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        exec("CREATE TABLE talvo_mat.item (id NUMBER(6), descricao VARCHAR2(30), peso NUMBER(12,3), obs CLOB)");
        exec("INSERT INTO talvo_mat.item VALUES (1, 'Alcatra', 10.5, NULL)");
        q.SetDatabase(&DataModule_Library->Database1);
        q.SQL().Add("select id, descricao, peso from talvo_mat.item");
        q.SetCachedUpdates(true);
        q.SetRequestLive(true);
    }
    db::Query q;
};

TEST_F(RegistroAlteradoTest, TellsARealChangeFromTheSameValue)
{
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q)) << "closed";
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q)) << "browsing";
    q.Edit();
    q.FieldByName("PESO")->SetAsFloat(10.5);
    q.FieldByName("DESCRICAO")->SetAsString("Alcatra");
    EXPECT_FALSE(RegistroAlterado(&q)) << "the same values";
    q.FieldByName("PESO")->SetAsFloat(10.25);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
    q.Insert();
    EXPECT_FALSE(RegistroAlterado(&q)) << "a new record with Null defaults";
    q.FieldByName("DESCRICAO")->SetAsString("Picanha");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
}

TEST_F(RegistroAlteradoTest, ALargeObjectCountsWhenModified)
{
    q.SQL().Clear();
    q.SQL().Add("select id, obs from talvo_mat.item");
    q.Open();
    q.Edit();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.FieldByName("OBS")->SetAsString("");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();
}

} // namespace
} // namespace talvo::frame::test
