// The rules of a receivable title: the defaults of a new one, the checks before it
// is posted and which editor fields may be typed in. Run on the list's own dataset,
// without a window.

#include "finance/receivables/titles/ConsultaTitulos.h"
#include "finance/receivables/titles/EdicaoTitulo.h"
#include "finance/receivables/titles/RegrasTitulo.h"
#include "platform/db/UpdateSQL.h"
#include "platform/format/DateTime.h"
#include "tests/finance/ReceivablesFixture.h"

#include <functional>

namespace talvo::test {
namespace {

using namespace finance;

// Fixture that keeps one open dataset on the list's SQL. A test puts it in insert or edit state,
// writes fields with set() and hands it to the rules. No test here posts the record: each ends its
// edits with Cancel, so the checks are seen on unsaved values.
class RegrasTitulo : public ReceivablesFixture {
protected:
    // The order matters: the base class comes first because db and hoje are used below, the SQL
    // text precedes the parameters, which are looked up by name, and Open comes last, when all of
    // them have values.
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        q = std::make_unique<db::Query>();
        q->SetDatabase(db.get());
        q->SetCachedUpdates(true);
        q->SQL().setLines(TextoConsultaTitulos());
        upd = std::make_unique<db::UpdateSQL>();
        upd->InsertSQL().setLines(TextoInsereTitulo());
        upd->ModifySQL().setLines(TextoAlteraTitulo());
        upd->DeleteSQL().setLines(TextoExcluiTitulo());
        q->SetUpdateObject(upd.get());
        // Runs before the three assignments below, so whatever it puts in these parameters is
        // replaced by S.
        IniciaParametrosTitulos(*q);
        q->ParamByName("ABERTO")->SetAsString("S");
        q->ParamByName("LIQUIDADO")->SetAsString("S");
        q->ParamByName("VENCIDO")->SetAsString("S");
        AberturaTitulos a;
        // The list gets the same hoje that the tests use for issue and due dates, so the expected
        // results do not depend on a second reading of the clock.
        a.hoje = hoje;
        PreparaAberturaTitulos(*q, a);
        q->Open();
    }

    // A new title as the list's defaults leave it, with a customer and an account item.
    void novo()
    {
        // The record stays in insert state for the caller, who changes single fields on top of it
        // and must end with Cancel. The defaults are written first so that the values below them
        // win.
        q->Insert();
        DefaultsTitulo d;
        d.hoje = hoje;
        DefaultsNovoTitulo(*q, d);
        set("CODIGO_CLIENTE", 1);
        set("RAZAO_SOCIAL_CLIENTE", "ALFA LTDA");
        set("CODIGO_EMPENHO", 3101);
        set("ID_ESPECIE_COBRANCA", 1);
        set("VALOR", 10);
        set("DATA_VENCIMENTO", QDateTime(hoje.addDays(10), QTime(0, 0)));
    }

    // Needs the dataset in insert or edit state. An empty QVariant() is passed where a case wants
    // the field without a value.
    void set(const char* campo, const QVariant& v) { q->FieldByName(campo)->SetValue(v); }

    // The context is taken by value, so anything the check writes into it is lost to the caller. A
    // test that reads the context afterwards calls VerificaTitulo itself.
    std::optional<Recusa> verifica(ContextoRegras c = {})
    {
        c.hoje = hoje;
        return VerificaTitulo(*q, c);
    }

    // Declared before q on purpose: members are destroyed in reverse order, so the query goes
    // first and never holds a pointer to an update object that is already gone.
    std::unique_ptr<db::UpdateSQL> upd;
    std::unique_ptr<db::Query> q;
};

TEST_F(RegrasTitulo, ANewTitleTakesTheDefaults)
{
    // Starts from a bare Insert instead of novo(), whose customer, item and value would be mixed
    // with the defaults under test.
    q->Insert();
    DefaultsTitulo d;
    d.hoje = hoje;
    DefaultsNovoTitulo(*q, d);
    EXPECT_EQ(q->FieldByName("CHAVE")->AsInteger(), 7);
    EXPECT_EQ(q->FieldByName("CODIGO_EMPRESA")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("CODIGO_EMPRESA_LOCAL")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("ORIGEM")->AsString(), "D");
    EXPECT_EQ(q->FieldByName("MANUAL")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("SITUACAO_APROVACAO")->AsString(), "P");
    EXPECT_EQ(q->FieldByName("DESCRICAO_SITUACAO_APROVACAO")->AsString(), "Pendente");
    EXPECT_EQ(q->FieldByName("CODIGO_INDICE")->AsInteger(), 1);
    EXPECT_EQ(q->FieldByName("DATA_EMISSAO")->AsDateTime().date(), hoje);
    EXPECT_EQ(q->FieldByName("CODIGO_ESPECIE")->AsString(), "NP"); // the greatest code
    EXPECT_EQ(q->FieldByName("DESCRICAO_ESPECIE_TITULO")->AsString(), "NOTA PROMISSORIA");
    EXPECT_TRUE(q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->IsNull());
    EXPECT_EQ(q->FieldByName("CIFRA_MOEDA_NACIONAL")->AsString(), "R$");
    EXPECT_EQ(q->FieldByName("NUMERO_TITULO_BANCO")->AsString(), ".");
    // The same defaults with a chosen company: CODIGO_EMPRESA becomes 2 where it was 1 above. The
    // first record is cancelled before the next Insert so that nothing of it is carried over.
    d.empresaEscolhida = 2;
    q->Cancel();
    q->Insert();
    DefaultsNovoTitulo(*q, d);
    EXPECT_EQ(q->FieldByName("CODIGO_EMPRESA")->AsInteger(), 2);
    q->Cancel();
}

// Each case starts from the title of novo(), which the first case shows to be accepted, and bends
// it or its surroundings. Texts are compared whole, so the trailing spaces, the \r and the decimal
// commas in the expected messages count.
TEST_F(RegrasTitulo, EachCheckRefusesWithItsMessage)
{
    const QString erroContaGrupo = "O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !";
    // Account 3101 is created in companies 1 and 2 because some cases move the title to company 2.
    // Both rows ask for a cost object, and the last insert lists object 1 as the one for the
    // account.
    auto unificado = [this] {
        exec("INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, possui_objeto_custo, "
             "possui_centro_custo) VALUES (3101, 1, 'VENDAS', 1, 1)");
        exec("INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, possui_objeto_custo, "
             "possui_centro_custo) VALUES (3101, 2, 'VENDAS', 1, 1)");
        exec("INSERT INTO talvo_fis.conta_contabil_objeto_custo (conta, codigo_objeto_custo) VALUES (3101, 1)");
    };
    // Sets up an advance of 100, another title of 30 that reimburses it and an instalment with
    // pago already paid; valor goes to the title being checked. The number 900 joins the advance
    // to its instalment. The first two inserts name no columns, so their values follow the column
    // order of the tables.
    auto adiantamento = [this](double valor, double pago) {
        exec("INSERT INTO talvo_fin.adiantamento_fornecedor VALUES (1, 900, 100, TO_DATE('05/02/2025', 'DD/MM/YYYY'))");
        exec("INSERT INTO talvo_fin.adiantamento_resarcimento VALUES (1, 3)"); // another reimbursing title, of 30
        exec("UPDATE talvo_fin.titulo_receber SET valor = 30 WHERE sequencial_titulo_receber = 3");
        // The amount is formatted with a plain %1, which gives a decimal point in any locale, as
        // the SQL literal needs. The messages show the same amount with a comma.
        exec(QStringLiteral("INSERT INTO talvo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, data_vencimento, valor, valor_pago) VALUES (1, 900, SYSDATE, 100, %1)").arg(pago, 0, 'f', 2));
        set("VALOR", valor);
    };
    // One row of the table. An empty esperado means that the title must be accepted.
    const struct Caso {
        const char* nome;
        // Called after novo(), with the record in insert state, so it may write fields, run SQL or
        // change the context. Some lambdas hold unificado and adiantamento by reference, so those
        // must be declared before the table and outlive it.
        std::function<void(ContextoRegras&)> prepara;
        std::optional<Recusa> esperado;
    } casos[] = {
        {"passes", [](ContextoRegras&) {}, std::nullopt},
        {"origin F", [this](ContextoRegras&) { set("ORIGEM", "F"); },
         Recusa{Recusa::Informacao, "Não é possível incluir títulos com a Origem Faturamento!"}},
        {"origin F under the invoicing detail",
         [this](ContextoRegras& c) {
             set("ORIGEM", "F");
             // The title is the one refused in the case above; the flag alone turns the refusal
             // into acceptance.
             c.faturamentoDetalheExiste = true;
         },
         std::nullopt},
        {"expense item", [this](ContextoRegras&) { set("CODIGO_EMPENHO", 4101); }, Recusa{Recusa::Erro, erroContaGrupo}},
        {"no item", [this](ContextoRegras&) { set("CODIGO_EMPENHO", QVariant()); }, Recusa{Recusa::Erro, erroContaGrupo}},
        {"expense account, unified chart",
         [this](ContextoRegras& c) {
             set("CODIGO_EMPENHO", 4101);
             // Same code 4101 as in the expense item case. With the flag at 1 the refusal speaks
             // of the account (Conta Contábil) instead of the item (empenho).
             c.planoContasUnificado = 1;
         },
         Recusa{Recusa::Erro, "A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !"}},
        {"non-operating item", [this](ContextoRegras&) { set("CODIGO_EMPENHO", 3901); }, std::nullopt},
        {"cost object required", [this](ContextoRegras&) { set("CODIGO_EMPRESA", 2); },
         Recusa{Recusa::Erro, "Objeto de Custo Obrigatório"}},
        {"cost object required, unified chart",
         [&, this](ContextoRegras& c) {
             unificado();
             set("CODIGO_EMPRESA", 2);
             c.planoContasUnificado = 1;
         },
         Recusa{Recusa::Erro, "Objeto de Custo Obrigatório"}},
        {"cost object not listed for the account",
         [&, this](ContextoRegras& c) {
             // The title stays in company 1 with no cost object. It is refused as not permitted
             // for the account, whereas the case above, in company 2, is refused as missing its
             // cost object.
             unificado();
             c.planoContasUnificado = 1;
         },
         Recusa{Recusa::Erro, "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "}},
        {"cost object listed",
         [&, this](ContextoRegras& c) {
             // The same accounts as before, now with object 1, which unificado() listed for 3101,
             // so the title passes.
             unificado();
             set("CODIGO_OBJETO_CUSTO", 1);
             c.planoContasUnificado = 1;
         },
         std::nullopt},
        {"account with children",
         [&, this](ContextoRegras& c) {
             unificado();
             // Gives 3101 a child account. The rest equals the accepted case above, so being a
             // parent is what makes the account invalid.
             exec("INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, conta_pai) VALUES (310101, 1, 3101)");
             set("CODIGO_OBJETO_CUSTO", 1);
             c.planoContasUnificado = 1;
         },
         Recusa{Recusa::Erro, "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! "}},
        {"reimbursements above the advance",
         [&](ContextoRegras& c) {
             // The title's 50.01 plus the other title's 30 make the 80,01 of the message. With the
             // 20 already paid the total is 100.01, one cent above the advance of 100.
             adiantamento(50.01, 20);
             c.idAdiantamentoFornecedor = 1;
         },
         Recusa{Recusa::Simples, "Este título pertence a um Adiantamento de Fornecedores do dia 05/02/2025.A somatória "
                                 "dos ressarcimentos: 80,01 com valor compensado :20,00, ultrapassa o valor do "
                                 "adiantamento:100,00. Por Favor, verifique!"}},
        {"reimbursements above the advance, advance window",
         [&](ContextoRegras& c) {
             adiantamento(50.01, 20);
             c.idAdiantamentoFornecedor = 1;
             // Same sums as the case above; the flag drops the opening sentence that names the
             // advance and its date.
             c.telaAdiantamentoFornecedor = 1;
         },
         Recusa{Recusa::Simples, "A somatória dos ressarcimentos: 80,01 com valor compensado :20,00, ultrapassa o valor "
                                 "do adiantamento:100,00. Por Favor, verifique!"}},
        {"reimbursements equal to the advance",
         [&](ContextoRegras& c) {
             // 50 + 30 + 20 is exactly 100: reaching the advance is allowed, exceeding it is not.
             adiantamento(50, 20);
             c.idAdiantamentoFornecedor = 1;
         },
         std::nullopt},
        {"inactive customer",
         [this](ContextoRegras&) {
             set("CODIGO_CLIENTE", 3);
             set("RAZAO_SOCIAL_CLIENTE", "GAMA INATIVA");
         },
         Recusa{Recusa::Erro, "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}},
        {"customer without entity",
         [this](ContextoRegras&) {
             set("CODIGO_CLIENTE", 4);
             set("RAZAO_SOCIAL_CLIENTE", "DELTA SEM ENTIDADE");
         },
         Recusa{Recusa::Erro, "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}},
        {"inactive issuer",
         [this](ContextoRegras&) {
             set("CODIGO_CLIENTE_EMITENTE", 3);
             set("EMITENTE", "GAMA INATIVA");
         },
         Recusa{Recusa::Erro, "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}},
        {"inactive agent",
         [this](ContextoRegras&) {
             set("CODIGO_REPRESENTANTE", 2);
             set("RAZAO_SOCIAL_REPRESENTANTE", "AGENTE INATIVO");
         },
         Recusa{Recusa::Erro, "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "}},
        {"issue date before the window",
         [this](ContextoRegras& c) {
             // Five days give a window from hoje - 5 to hoje. Six days back falls just outside,
             // and the message quotes both ends of the window.
             c.diasEmissao = 5;
             set("DATA_EMISSAO", QDateTime(hoje.addDays(-6), QTime(0, 0)));
         },
         Recusa{Recusa::Atencao, "Data de Emissão não permitida!\r Informe uma data entre "
                                     + format::DateToStr(hoje.addDays(-5)) + " e " + format::DateToStr(hoje)}},
        {"issue date at the window's start",
         [this](ContextoRegras& c) {
             // The start of the window belongs to it: exactly five days back is accepted. The next
             // case leaves diasEmissao at its default, and even sixty days back passes.
             c.diasEmissao = 5;
             set("DATA_EMISSAO", QDateTime(hoje.addDays(-5), QTime(0, 0)));
         },
         std::nullopt},
        {"any issue date without the parameter",
         [this](ContextoRegras&) { set("DATA_EMISSAO", QDateTime(hoje.addDays(-60), QTime(0, 0))); }, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Opened before the case is prepared, so the rows it inserts or updates are undone by the
        // Rollback below. Without that, the accounts and the advance inserted by several cases
        // would pile up.
        db->StartTransaction();
        novo();
        ContextoRegras ctx;
        c.prepara(ctx);
        // Set after prepara, so the day of the check is the fixture's whatever the case did to the
        // context.
        ctx.hoje = hoje;
        const std::optional<Recusa> r = VerificaTitulo(*q, ctx);
        // EXPECT rather than ASSERT: a failed ASSERT would return from the test here, skipping the
        // Cancel, the Rollback and the remaining cases.
        EXPECT_EQ(r.has_value(), c.esperado.has_value());
        // The details are read when both sides hold a refusal; a mismatch has already been
        // reported by the line above, and dereferencing an empty optional would be undefined.
        if (r && c.esperado) {
            EXPECT_EQ(r->tipo, c.esperado->tipo);
            EXPECT_EQ(r->texto, c.esperado->texto);
        }
        q->Cancel();
        db->Rollback();
    }
}

// VerificaTitulo does more than judge: on a title it accepts, it also fills fields of the dataset.
// Callers must expect the record to differ after the call.
TEST_F(RegrasTitulo, APassingTitleTakesItsDerivedValues)
{
    novo();
    set("ORIGEM", "P");
    set("USUARIO_CRIACAO", "TALVO");
    set("DATA_CRIACAO", QDateTime(hoje, QTime(8, 0)));
    // Kept as a local instead of going through verifica(), because travaDataEmissao is read from
    // it after the check.
    ContextoRegras c;
    c.hoje = hoje;
    c.diasEmissao = 5;
    EXPECT_FALSE(VerificaTitulo(*q, c));
    EXPECT_EQ(q->FieldByName("MANUAL")->AsInteger(), 0);
    // ANewTitleTakesTheDefaults finds this field null after the defaults; the check is what gives
    // it a value.
    EXPECT_EQ(q->FieldByName("SEQUENCIAL_ESPECIE_TITULO")->AsInteger(), 2);
    EXPECT_EQ(q->FieldByName("DESCRICAO_TITULO")->AsString(), "ALFA LTDA");
    EXPECT_EQ(q->FieldByName("TIPO_COBRANCA")->AsString(), "CO");
    // Takes the TALVO written to USUARIO_CRIACAO above.
    EXPECT_EQ(q->FieldByName("USUARIO_APROVA")->AsString(), "TALVO");
    EXPECT_FALSE(c.travaDataEmissao); // origin P: the issue date is not typed
    set("CODIGO_CLIENTE", QVariant());
    // A second check on the same record recomputes the description although it is already filled.
    // RAZAO_SOCIAL_CLIENTE still holds ALFA LTDA, so it is the missing customer code that makes
    // the text change to VENDAS.
    EXPECT_FALSE(VerificaTitulo(*q, c));
    EXPECT_EQ(q->FieldByName("DESCRICAO_TITULO")->AsString(), "VENDAS");
    q->Cancel();
}

TEST_F(RegrasTitulo, AStoredTitleIsCheckedOnlyOnWhatChanged)
{
    // Title 2's customer became inactive after it was made: an edit of its value
    // still goes through, a change to an inactive customer does not.
    exec("UPDATE talvo_ven.entidade SET ativa = 0 WHERE id_entidade = 2");
    // Gives the stored title an item that a new title is refused for, so both its customer and its
    // item would fail if they were checked again.
    exec("UPDATE talvo_fin.titulo_receber SET codigo_empenho = 4101 WHERE sequencial_titulo_receber = 2");
    // The rows were read in SetUp. Reopening makes the dataset see the updated item as the stored
    // value, against which the changes are judged.
    q->Close();
    q->Open();
    // ASSERT, because without title 2 the Edit below would fall on some other row.
    ASSERT_TRUE(q->Locate("CHAVE", 2));
    q->Edit();
    set("VALOR", 210);
    // Just the value has changed, so neither the inactive customer nor the expense item is held
    // against the title.
    EXPECT_FALSE(verifica());
    set("CODIGO_CLIENTE", 3);
    set("RAZAO_SOCIAL_CLIENTE", "GAMA INATIVA");
    const auto r = verifica();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    set("CODIGO_CLIENTE", 2);
    set("CODIGO_EMPENHO", 4102);
    // Customer 2 is the stored one again and no longer counts as a change, though inactive. The
    // item has gone from 4101 to 4102 and is now checked. This looks for a refusal, not for its
    // text.
    ASSERT_TRUE(verifica());
    q->Cancel();
}

// Needs no dataset: the rules work from a plain SituacaoEdicao. A control has three possible
// outcomes: present and true (editable), present and false (locked), or absent from the result.
TEST(EdicaoTitulo, EditableControlsByStateAndRight)
{
    // The order here is the order of the names in the joined strings, so the expected texts must
    // follow it. A control missing from this list is not compared in the table.
    const QStringList todos = {"DBEdit12", "DBEdit8",  "DBEdit27", "DBEdit5",  "DBEdit6",  "DBEdit7",
                               "DBEdit9",  "DBEdit30", "DBEdit1",  "DBEdit16", "DBEdit3",  "DBEdit15",
                               "DBEdit4",  "DBEdit13", "DBDateEdit1", "VuvoduDBDateTimeEdit2", "DBDateEdit3", "DBEdit2",
                               "B_Especie", "b_Especie_Cobranca", "b_banco", "b_empresa", "b_representante",
                               "b_empenho", "b_objeto_custo", "b_indice", "b_cliente"};
    // An absent control counts as not editable, hence the false default.
    auto editaveis = [&](const Editaveis& e) {
        QStringList s;
        for (const QString& n : todos)
            if (e.value(n, false))
                s << n;
        return s.join(' ');
    };
    // The contains() test keeps absent controls apart from locked ones. For an invoiced title,
    // DBEdit12 appears in neither list; for consulta both lists are empty.
    auto travados = [&](const Editaveis& e) {
        QStringList s;
        for (const QString& n : todos)
            if (e.contains(n) && !e.value(n))
                s << n;
        return s.join(' ');
    };
    // State fields that a case does not name keep the defaults of SituacaoEdicao, so a change of
    // those defaults can alter the expected lists.
    const struct {
        const char* nome;
        SituacaoEdicao s;
        const char* editaveis;
        const char* travados;
    } casos[] = {
        {"new", {.novo = true},
         "DBEdit12 DBEdit8 DBEdit27 DBEdit5 DBEdit6 DBEdit7 DBEdit9 DBEdit30 DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit4 "
         "DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 DBDateEdit3 DBEdit2 B_Especie b_Especie_Cobranca b_banco b_empresa "
         "b_representante b_empenho b_objeto_custo b_indice b_cliente",
         ""},
        {"new, supplier advance", {.novo = true, .adiantamentoFornecedorDetalhe = true},
         "DBEdit12 DBEdit8 DBEdit27 DBEdit5 DBEdit6 DBEdit7 DBEdit9 DBEdit30 DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit4 "
         "DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 DBDateEdit3 B_Especie b_Especie_Cobranca b_banco b_empresa b_representante "
         "b_empenho b_objeto_custo b_indice",
         "DBEdit2 b_cliente"},
        {"consulta", {.consulta = true, .origem = "D", .usuarioAltera = true}, "", ""},
        {"invoiced", {.origem = "F"}, "DBEdit27 DBEdit30 b_banco b_empresa",
         "DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit4 DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 DBDateEdit3 DBEdit2 b_representante "
         "b_empenho b_objeto_custo b_indice b_cliente"},
        {"invoiced under the invoicing detail", {.origem = "F", .faturamentoDetalheExiste = true},
         "DBEdit27 DBEdit30 DBEdit4 b_banco b_empresa",
         "DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 DBDateEdit3 DBEdit2 b_representante "
         "b_empenho b_objeto_custo b_indice b_cliente"},
        {"monthly fee, company without collection species, replication",
         {.origem = "M", .codigoEspecieCobranca = 0, .utilizaReplicacaoDados = 1}, "DBEdit27 b_banco",
         "DBEdit8 DBEdit6 DBEdit30 DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit4 DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 DBDateEdit3 "
         "DBEdit2 b_Especie_Cobranca b_empresa b_representante b_empenho b_objeto_custo b_indice b_cliente"},
        {"invoiced, integrated", {.origem = "F", .integradoDataflex = true},
         "DBEdit8 DBEdit27 DBEdit6 DBEdit30 DBEdit16 DBEdit2 b_Especie_Cobranca b_banco b_empresa b_representante b_cliente",
         "DBEdit1 DBEdit3 DBEdit15 DBEdit4 DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 DBDateEdit3 b_empenho b_objeto_custo b_indice"},
        {"forecast", {.origem = "P"},
         "DBEdit12 DBEdit8 DBEdit6 DBEdit30 DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit4 DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 "
         "DBDateEdit3 B_Especie b_Especie_Cobranca b_empresa b_representante b_empenho b_objeto_custo b_indice",
         "DBEdit2 b_cliente"},
        {"various, allowed", {.origem = "D", .usuarioAltera = true},
         "DBEdit12 DBEdit8 DBEdit6 DBEdit30 DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit4 DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 "
         "DBDateEdit3 DBEdit2 B_Especie b_Especie_Cobranca b_banco b_empresa b_representante b_empenho b_objeto_custo "
         "b_indice b_cliente",
         ""},
        {"various, not allowed", {.origem = "D", .usuarioAltera = false}, "DBEdit30 b_empresa",
         "DBEdit8 DBEdit6 DBEdit1 DBEdit16 DBEdit3 DBEdit15 DBEdit4 DBEdit13 DBDateEdit1 VuvoduDBDateTimeEdit2 DBDateEdit3 DBEdit2 "
         "b_Especie_Cobranca b_representante b_empenho b_objeto_custo b_indice b_cliente"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const Editaveis e = RegrasEdicao(c.s);
        EXPECT_EQ(editaveis(e), c.editaveis);
        EXPECT_EQ(travados(e), c.travados);
    }
    // The restricted set of an approved manual title keeps its account item and cost
    // object editable unless the company requires the approval of manual titles.
    SituacaoEdicao manual{.origem = "D", .obrigAprovReceberManuais = 0};
    EXPECT_TRUE(LiberaEdicao(manual, false).value("DBEdit3"));
    EXPECT_TRUE(LiberaEdicao(manual, false).value("b_objeto_custo"));
    // value() also gives false for a name that is absent, so this shows that the control is not
    // editable, not that it is explicitly locked.
    EXPECT_FALSE(LiberaEdicao(manual, false).value("DBEdit16"));
    manual.obrigAprovReceberManuais = 1;
    EXPECT_FALSE(LiberaEdicao(manual, false).value("DBEdit3"));
    // With true as the second argument the origin and the approval setting no longer matter: the
    // result equals that of a new title. The whole results are compared, so absent controls count
    // too.
    EXPECT_EQ(LiberaEdicao(manual, true), RegrasEdicao(SituacaoEdicao{.novo = true}));
}

} // namespace
} // namespace talvo::test
