// The item editor's tax pages over a stored item: which edits and pages the ICMS
// situation, the CFOP and the order category leave open. The item's product is a
// monophasic fuel, so its panel is shown whatever the situation; only the
// monophasic situations open its ad rem edits.

#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include <functional>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe_Item;

class ImpostosJanela : public NotaAvulsaFixture {
protected:
    void SetUp() override
    {
        NotaAvulsaFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES ('000', 'TRIBUTADA', 1, 0)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao) VALUES ('020', 'COM REDUCAO', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('015', 'MONOFASICA RETENCAO', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('061', 'RETIDA ANTES', 2, 1)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) VALUES (77, '7701', 'DIESEL S10', 'LT')",
                 "INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo) VALUES (1, 77, 'P')",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, "
                 "codigo_produto, sequencial_produto, codigo_unidade_medida, quantidade, valor_unitario, valor_total, "
                 "codigo_situacao_tributaria, codigo_natureza_operacao, icms, reducao_base_icms) "
                 "VALUES (900, 1, 1, 'P', '7701', 77, 'LT', 10, 5, 50, '000', 5102, 12, 10)",
             })
            exec(sql);
    }

    // The item editor over the stored item of note 101 in edit state; `confere` sees it.
    void abreItem(const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& confere)
    {
        TF_Nota_Avulsa lista;
        for (auto* c : lista.caixasSituacao())
            c->setChecked(true);
        lista.FormShow(&lista);
        ASSERT_TRUE(lista.Q_Nota_Saida->Locate("NOTA_SAIDA", 101));
        auto* editor = lista.F_Nota_Avulsa_Detalhe;
        editor->MainTable = lista.Q_Nota_Saida;
        editor->FormShow(editor);
        lista.Q_Nota_Saida->Cancel();
        auto* item = editor->F_Nota_Avulsa_Detalhe_Item;
        item->MainTable = editor->Q_Item_Servico;
        editor->Q_Item_Servico->First();
        editor->Q_Item_Servico->Edit();
        item->FormShow(item);
        confere(*item);
        editor->Q_Item_Servico->Cancel();
    }
};

TEST_F(ImpostosJanela, DifalPageFollowsTheCfop)
{
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) {
        const int aba = i.PageControl2->indexOf(i.TabDIFAL);
        EXPECT_FALSE(i.PageControl2->isTabVisible(aba)) << "5102 at show";
        for (const auto& [cfop, visivel] : {std::pair{6108.0, true}, std::pair{5102.0, false}, std::pair{7101.0, true}}) {
            i.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsFloat(cfop);
            i.ConfiguraAbaDifal();
            EXPECT_EQ(i.PageControl2->isTabVisible(aba), visivel) << cfop;
            EXPECT_EQ(i.PageControl2->isTabEnabled(aba), visivel) << cfop;
        }
    });
}

TEST_F(ImpostosJanela, IcmsSituationDecidesTheEditsAndTheMonophasicPanel)
{
    const struct {
        const char* situacao;
        bool reducao, aliquota, painel, adRemRetencao, adRemRetido;
        double reducaoFinal;
        const char* legenda;
    } casos[] = {
        {"000", false, true, true, false, false, 0, "Alíquota"},
        {"020", true, true, true, false, false, 10, "Alíquota"},
        {"015", false, true, true, true, false, 0, "Valor ad rem"},
        {"061", false, false, true, false, true, 0, "Valor ad rem"},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo_mat.item_nota_servico SET codigo_situacao_tributaria = '%1', reducao_base_icms = 10")
                 .arg(QString::fromLatin1(c.situacao)));
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            i.situacaoTributariaICMSAnterior = "999";
            i.DBEdit25Exit(i.DBEdit25);
            EXPECT_EQ(i.DBEdit5->isEnabled(), c.reducao) << c.situacao;
            EXPECT_EQ(i.DBEdit6->isEnabled(), c.aliquota) << c.situacao;
            EXPECT_EQ(i.Pn_TributacaoMonofasica->isVisibleTo(&i), c.painel) << c.situacao;
            EXPECT_EQ(i.BEdt_adRemICMSReten->isEnabled(), c.adRemRetencao) << c.situacao;
            EXPECT_EQ(i.Edt_adRemICMSRet->isEnabled(), c.adRemRetido) << c.situacao;
            EXPECT_FALSE(i.Edt_vICMSMonoRet->isEnabled()) << c.situacao;
            EXPECT_EQ(i.MainTable->FieldByName("REDUCAO_BASE_ICMS")->AsFloat(), c.reducaoFinal) << c.situacao;
            EXPECT_EQ(i.Label11->text(), QString::fromUtf8(c.legenda)) << c.situacao;
        });
    }
}

TEST_F(ImpostosJanela, ExportPageByConfigurationAndCategory)
{
    const struct {
        const char* nome;
        const char* utiliza;
        int categoria;
        const char* indireta;
        const char* lote;
        bool pagina, referencias, entrada, saida;
    } casos[] = {
        {"ordinary sale", "NULL", 10, "1", "1", false, false, false, false},
        {"export, configuration 1", "1", 17, "1", "1", false, false, false, false},
        {"export without reference flags", "0", 17, "0", "NULL", true, false, false, false},
        {"indirect export", "NULL", 17, "1", "0", true, true, true, false},
        {"lot", "0", 17, "0", "1", true, true, false, true},
    };
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo.config_talvo SET utiliza_exportacao = %1").arg(c.utiliza));
        exec(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET venda_exportacao_indireta = %1, "
                            "venda_exportacao_lote = %2 WHERE sequencial_categoria_pedido = 17")
                 .arg(c.indireta, c.lote));
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = %1 WHERE sequencial_nota_saida = 1")
                 .arg(c.categoria));
        abreItem([&](TF_Nota_Avulsa_Detalhe_Item& i) {
            EXPECT_EQ(i.PageControl1->isTabVisible(i.PageControl1->indexOf(i.TabSheetExport)), c.pagina) << c.nome;
            EXPECT_EQ(i.pgExportacao->isVisibleTo(i.TabSheetExport), c.referencias) << c.nome;
            EXPECT_EQ(i.pgExportacao->isTabVisible(0), c.entrada) << c.nome;
            EXPECT_EQ(i.pgExportacao->isTabVisible(1), c.saida) << c.nome;
        });
    }
}

TEST_F(ImpostosJanela, ExportReferencesMustAddUpBeforeTheItemCloses)
{
    exec("UPDATE talvo_ven.categoria_pedido SET venda_exportacao_indireta = 1 WHERE sequencial_categoria_pedido = 17");
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 17 WHERE sequencial_nota_saida = 1");
    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, quantidade_exportada, numero_re) VALUES (1, 900, 4, 'RE1')");
    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, quantidade_exportada, numero_re) VALUES (2, 901, 6, 'RE2')");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_FALSE(i.ValidaQuantidadeExportada()); });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item "
              "da Nota! Quantidade exportada:4, Quantidade do item:10.  Por Favor verifique!");

    exec("INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, quantidade_exportada, numero_re) VALUES (3, 900, 5.9996, 'RE3')");
    abreItem([](TF_Nota_Avulsa_Detalhe_Item& i) { EXPECT_TRUE(i.ValidaQuantidadeExportada()); });
}

} // namespace
} // namespace talvo::test
