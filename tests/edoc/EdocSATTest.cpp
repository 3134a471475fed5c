// Coupons as CF-e SAT: the SAT client of a coupon (settings, TX2 text, the service's replies)
// and the send, resend and cancel of the coupon operations, against the fake service beside
// the till's SAT.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_SAT.h"
#include "edoc/U_eDocNFCe.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakesat/FakeSatManager.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::FakeSatManager;

namespace {

// The login the fake is told to require. Its company, group and user repeat what dados() writes:
// CGC 12.345.678/0001-90 without punctuation is 12345678000190, and LOJA and caixa are edoc_grupo
// and edoc_usuario. Change one side and the other has to follow.
const QString Cookie = QStringLiteral("ManagerAPIWeb=cnpj=12345678000190&grupo=LOJA&usuario=caixa&senha=s3nha;");

// Each test gets its own fixture object, and with it a fresh database file and a fresh fake
// service. The tests change settings and statuses freely because nothing they write is seen by the
// next one. A test drives either a TSAT directly or the coupon operations from operacoes(), then
// reads the result back from the database, from the fake and from the print list.
class CupomSAT : public ::testing::Test {
protected:
    // The order matters: packages and the PL/SQL layer are registered before the database opens,
    // the schema is applied to the open connection, and dados() comes last because it inserts into
    // those tables and needs the port of the fake that is already running.
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter outlives the fixture objects, so the tests of one process work in
        // edoc_sat_1, edoc_sat_2 and so on. The folder is removed before it is made, so a pdv.db
        // left by an earlier run cannot meet applySchema() and the fixed ids inserted by dados().
        static int n = 0;
        pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_sat_%1").arg(++n);
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        banco.SetDatabaseName(QStringLiteral("PDV_SAT"));
        banco.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/pdv.db") << QStringLiteral("USER NAME=CAIXA");
        banco.Open();
        database::applySchema(banco.connection());
        fake.setCookieExigido(Cookie);
        dados();
    }

    // Runs the statements in the order given. Nothing is caught here, so a statement that throws
    // ends the list and the test with it.
    void executar(const QStringList& sqls)
    {
        for (const QString& sql : sqls)
            banco.Execute(sql);
    }

    // Reads the first column of the first row as text. A result without rows also gives an empty
    // string, so an expectation of empty text does not prove by itself that the row exists.
    QString valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({sql});
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
    }

    QString situacao(int cupom)
    {
        return valor(QStringLiteral("SELECT situacao FROM talvo_pdv.cupom WHERE id_cupom = %1").arg(cupom));
    }

    // Company 1 in homologation with terminal 7 at the fake's SAT. Coupon 10: zero CPF, four
    // items (CST 000, 060, 101, 500; PIS 01, 03, 07), a card sale, an undone card sale, a card
    // receipt without a sale, store credit and cash with change. Coupon 11 of another terminal
    // holds rows the statements must leave out. Coupon 12 names a customer with an address.
    void dados()
    {
        // The fake's port is known only at run time. It goes in twice, as edoc_porta of the
        // company and as sat_porta of terminal 7, so both addresses lead to the same fake;
        // terminal 8 keeps the fixed port 1.
        const QString porta = QString::number(fake.porta());
        // Neither insertion nor id gives the order on the coupon: items 201, 202, 203, 204 hold
        // sequences 2, 1, 4, 3, and the receipts go in as 304, 303, 302, 305, 301. Receipt 301 has
        // only a CRT operation, 302 has CRT and CNC and so counts as undone, and 305 has none. The
        // first item's tax base is its rounded total, 1.2345 x 89.90 = 110.98. The closing is ten
        // days old and the coupons one day, so it does not stand in the way of cancelling them.
        executar({
            QStringLiteral("INSERT INTO talvo_pdv.empresa (codigo_empresa, cgc, inscricao_estadual, regime_tributario) VALUES (1, "
                           "'12.345.678/0001-90', '123.456.789.110', 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, "
                           "edoc_delimitador, identificacao_ambiente_nfce, sat_delimitador) VALUES (1, '127.0.0.1', '")
                + porta + QStringLiteral("', 'LOJA', 'caixa', 's3nha', '|', 2, '|')"),
            QStringLiteral("INSERT INTO talvo_pdv.parametro_empresa (codigo_empresa, cnpj_software_house) VALUES (1, '16716114000172')"),
            QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, nfce_impressora, forma_impressao, sat_ip, sat_porta, "
                           "sat_serie, sat_versao, sat_id_modelo_documento, sat_sign_ac) VALUES (7, 1, 'BALCAO', 'L', ' 127.0.0.1 ', '")
                + porta + QStringLiteral("', '900', '0.08', 59, 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT')"),
            QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, sat_ip, sat_porta) VALUES (8, 1, '127.0.0.1', '1')"),
            QStringLiteral("INSERT INTO talvo_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) VALUES (1, 7, SYSDATE - 10)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, cpf, situacao, valor_troco, "
                           "criacao_data) VALUES (10, 7, 1, 15, '00000000000', 'D', 5.50, SYSDATE - 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, cpf, situacao, criacao_data) "
                           "VALUES (11, 8, 1, 16, '00000000000', 'D', SYSDATE - 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, numero_cupom, cpf, id_cliente, situacao, "
                           "criacao_data) VALUES (12, 7, 1, 17, '12345678909', 5, 'D', SYSDATE - 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.cidade (id_cidade, descricao, uf, codigo_ibge) VALUES (1, 'SAO JOSE DO RIO PRETO', 'SP', '3549805')"),
            QStringLiteral("INSERT INTO talvo_pdv.cep (cep, id_cidade) VALUES ('15000-000', 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.cliente (id_cliente, razao_social, endereco, numero, bairro, cep, uf) VALUES (5, "
                           "'Açougue São João', 'Rua das Palmeiras', '120', 'Centro', '15000-000', 'SP')"),
            QStringLiteral("INSERT INTO talvo_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_cest) VALUES (1, '0201.30.00', "
                           "'17.084.00')"),
            QStringLiteral("INSERT INTO talvo_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_cest) VALUES (2, '1601.00.00', "
                           "'17.077.00')"),
            QStringLiteral("INSERT INTO talvo_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (3, '99')"),
            QStringLiteral("INSERT INTO talvo_pdv.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (4, '2501.00.19')"),
            QStringLiteral("INSERT INTO talvo_pdv.produto (id_produto, codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal) "
                           "VALUES (1, 'P001', 'Picanha Bovina Maturada', 'KG', 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.produto (id_produto, codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal) "
                           "VALUES (2, 'P002', 'Linguiça Toscana', 'KG', 2)"),
            QStringLiteral("INSERT INTO talvo_pdv.produto (id_produto, codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal) "
                           "VALUES (3, 'P003', 'Carvão Vegetal 5kg', 'UN', 3)"),
            QStringLiteral("INSERT INTO talvo_pdv.produto (id_produto, codigo_produto, descricao, codigo_unidade_medida, id_classificacao_fiscal) "
                           "VALUES (4, 'P004', 'Sal Grosso', 'UN', 4)"),
            // Inserted out of their order on the coupon.
            QStringLiteral("INSERT INTO talvo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, codigo_natureza_operacao, "
                           "quantidade, valor_unitario, valor_desconto, valor_desconto_venda, origem, icms_cst, pis_cst, pis_valor, cofins_cst, "
                           "cofins_valor, valor_aproximado_tributos, valor_total_tributos) VALUES (201, 10, 2, 2, '5405', 2, 19.90, 1.00, 0.50, 9, "
                           "'060', '03', 0.20, '03', 0.92, 0, 3.10)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, codigo_natureza_operacao, "
                           "quantidade, valor_unitario, origem, icms_cst, icms_aliquota, pis_cst, pis_base_calculo, pis_aliquota, cofins_cst, "
                           "cofins_base_calculo, cofins_aliquota, valor_aproximado_tributos) VALUES (202, 10, 1, 1, '5102', 1.2345, 89.90, 0, '000', "
                           "18, '01', 110.98, 1.65, '01', 110.98, 7.6, 20.00)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, codigo_natureza_operacao, "
                           "quantidade, valor_unitario, origem, icms_cst, pis_cst, pis_base_calculo, pis_aliquota, cofins_cst, cofins_base_calculo, "
                           "cofins_aliquota, valor_aproximado_tributos) VALUES (203, 10, 4, 4, '5102', 3, 4.00, 1, '500', '01', 12.00, 0.65, '01', "
                           "12.00, 3, 1.20)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, codigo_natureza_operacao, "
                           "quantidade, valor_unitario, valor_acrescimo, valor_acrescimo_venda, origem, icms_cst, pis_cst, cofins_cst, "
                           "valor_aproximado_tributos) VALUES (204, 10, 3, 3, '5102', 1, 25.00, 0.75, 0.25, 0, '101', '07', '07', 4.50)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, codigo_natureza_operacao, "
                           "quantidade, valor_unitario, origem, icms_cst, pis_cst, cofins_cst) VALUES (299, 11, 1, 4, '5102', 9, 4.00, 0, '900', "
                           "'01', '01')"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, id_produto, codigo_natureza_operacao, "
                           "quantidade, valor_unitario, origem, icms_cst, pis_cst, cofins_cst) VALUES (298, 12, 1, 4, '5102', 1, 4.00, 0, '500', "
                           "'07', '07')"),
            QStringLiteral("INSERT INTO talvo_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) VALUES (1, "
                           "'Dinheiro', '01', 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) VALUES (3, "
                           "'Cartão de crédito', '03', 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) VALUES (4, "
                           "'Cartão de débito', '04', 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz, ativo) VALUES (5, "
                           "'Crediário', '05', 1)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
                           "VALUES (304, 10, 1, 30.39, NULL)"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
                           "VALUES (303, 10, 5, 20.00, 'M')"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
                           "VALUES (302, 10, 3, 50.00, 'T')"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
                           "VALUES (305, 10, 4, 7.00, 'T')"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
                           "VALUES (301, 10, 3, 100.00, 'T')"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
                           "VALUES (399, 11, 1, 36.00, 'M')"),
            QStringLiteral("INSERT INTO talvo_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem) "
                           "VALUES (398, 12, 1, 4.00, 'M')"),
            QStringLiteral("INSERT INTO talvo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo) VALUES (1, 301, 'CRT')"),
            QStringLiteral("INSERT INTO talvo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo) VALUES (2, 302, 'CRT')"),
            QStringLiteral("INSERT INTO talvo_pdv.tef_operacao (id_tef_operacao, id_cupom_recebimento, tef_tipo) VALUES (3, 302, 'CNC')"),
        });
    }

    // The caller's parameter row: print form and printer.
    std::unique_ptr<db::Query> parametrosImpressao(const QString& forma, const QString& impressora)
    {
        // Selecting two bound values from DUAL gives a row with the column names the text
        // generator reads, without touching the terminal's own settings. The caller owns the
        // query. The tests dereference the returned pointer inside the call, so the row lives only
        // until that statement ends.
        auto q = std::make_unique<db::Query>();
        q->SetDatabase(&banco);
        q->SQL().setLines({QStringLiteral("SELECT :FORMA FORMA_IMPRESSAO, :IMPRESSORA NFCE_IMPRESSORA FROM DUAL")});
        q->ParamByName(QStringLiteral("FORMA"))->SetAsString(forma);
        q->ParamByName(QStringLiteral("IMPRESSORA"))->SetAsString(impressora);
        q->Open();
        return q;
    }

    // Builds the operations for company 1 and terminal 7 on the fixture's database. The print
    // callback captures the fixture, so the returned object must not outlive the test.
    std::unique_ptr<NFCeEdoc> operacoes()
    {
        auto n = std::make_unique<NFCeEdoc>(&banco);
        n->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
        // The PDFs are then written to the test's own folder, which is why the send test can
        // expect the exact path of the printed file.
        n->pastaTemporaria = pasta;
        // Stands in for the printer: it notes the path and reports success, so a test can count
        // the prints and compare their names.
        n->imprimirArquivo = [this](const QString& f) {
            impressos << f;
            return true;
        };
        return n;
    }

    // Members are destroyed in reverse order, so the database goes before the fake service. The
    // folder itself stays on disk until a test takes the same number again.
    QString pasta;
    FakeSatManager fake;
    db::Database banco;
    // Paths handed to the print callback, in order of printing; a coupon that was not authorised
    // must add nothing here.
    QStringList impressos;
};

// Reads an expected text as UTF-8. EXPECT is used because ASSERT cannot return from a function
// with a result; if the file does not open, the failure is recorded and the comparison goes on
// with empty text. The files must keep bare line feeds, since one test joins with them and another
// turns each into a carriage return and line feed.
QString golden(const QString& nome)
{
    QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST_F(CupomSAT, TheCouponsTextFromItsFields)
{
    // An integer first argument is a coupon id; the constructor taking a double is the one for a
    // terminal number.
    TSAT sat(10, TTipoConexao::tcDBE, &banco);
    TNFCe cfe;
    cfe.id_NFCe = 10;
    sat.GerarTX2Sat(0, cfe, *parametrosImpressao(QStringLiteral("L"), QStringLiteral("BALCAO")), nullptr);
    // The generator delivers a list of lines. Joining puts breaks only between them, so one more
    // is added to match a file whose last line is ended too.
    EXPECT_EQ(cfe.NFCe.join(u'\n') + u'\n', golden(QStringLiteral("sat_cupom_10.txt")));

    // The printer line only for print form E with a printer named.
    struct Caso {
        // The line checked is the last but one: SALVAR closes the text, and the printer line, when
        // there is one, stands directly before it.
        QString forma, impressora, penultima;
    };
    // Form L with a printer named is the call above, so these two cases complete the rule. With E
    // and CAIXA 2 the line before SALVAR is Impressora=CAIXA 2; with E and no printer the payment
    // part's own SALVARPARTE=PAGAMENTO moves into that place.
    for (const Caso& c : {Caso{QStringLiteral("E"), QStringLiteral("CAIXA 2"), QStringLiteral("Impressora=CAIXA 2")},
                          Caso{QStringLiteral("E"), QString(), QStringLiteral("SALVARPARTE=PAGAMENTO")}}) {
        sat.GerarTX2Sat(0, cfe, *parametrosImpressao(c.forma, c.impressora), nullptr);
        // Stops the test here, since the next line would otherwise index before the start of a
        // text that is too short.
        ASSERT_GE(cfe.NFCe.size(), 2);
        EXPECT_EQ(cfe.NFCe[cfe.NFCe.size() - 2], c.penultima);
        EXPECT_EQ(cfe.NFCe.last(), QStringLiteral("SALVAR"));
    }

    // A named customer: the address of the coupon's customer, the CPF as CPF_E03.
    TSAT cliente(12, TTipoConexao::tcDBE, &banco);
    // The same record is used again for another coupon, which works only because the generator
    // replaces the lines it holds instead of adding to them.
    cfe.id_NFCe = 12;
    cliente.GerarTX2Sat(0, cfe, *parametrosImpressao(QStringLiteral("L"), QString()), nullptr);
    const QStringList cabecalho = cfe.NFCe.mid(12, 9);
    EXPECT_EQ(cabecalho, (QStringList{QStringLiteral("CNPJ_E02="), QStringLiteral("CPF_E03=12345678909"),
                                      QStringLiteral("XNOME_E04=Acougue Sao Joao"), QStringLiteral("XLGR_G02=Rua das Palmeiras"),
                                      QStringLiteral("NRO_G03=120"), QStringLiteral("XBAIRRO_G05=Centro"),
                                      QStringLiteral("XMUN_G06=Sao Jose Do Rio Preto"), QStringLiteral("UF_G07=SP"),
                                      QStringLiteral("VCFELEI12741_W22=0.00")}));
}

// In production the company's and a rural property's CNPJ go as the database holds them, a
// number with letters whole, never stripped to its digits nor padded into another one.
TEST_F(CupomSAT, ALetteredCnpjIsWrittenWhole)
{
    // The fixture sets up homologation (2), so the environment is switched to production (1)
    // first. The rural property is only inserted here; coupon 12 does not point to it until the
    // third case.
    executar({QStringLiteral("UPDATE talvo_pdv.parametros SET identificacao_ambiente_nfce = 1"),
              QStringLiteral("INSERT INTO talvo_pdv.propriedade_rural (id_propriedade_rural, descricao, cnpj_propriedade, endereco, numero, "
                             "bairro, cep) VALUES (9, 'FAZENDA BOA VISTA', '9x.8y7.z65/0001-80', 'ESTRADA VICINAL', '5', 'ZONA RURAL', "
                             "'15000-000')")});
    // Worked through: 12.abc.345/01de-35 loses its punctuation and is put in capitals, giving the
    // 14 characters 12ABC34501DE35. 1.234.567/0001-95 has only 13 digits and gets a zero in front,
    // 01234567000195. 9x.8y7.z65/0001-80 already has 14 characters and becomes 9X8Y7Z65000180.
    struct Caso {
        const char* nome;
        QString sql;
        const char* campo;
        QString esperado;
    } casos[] = {
        {"the company's", QStringLiteral("UPDATE talvo_pdv.empresa SET cgc = '12.abc.345/01de-35'"), "CNPJ_C02",
         QStringLiteral("CNPJ_C02=12ABC34501DE35")},
        {"the company's of digits short of a zero", QStringLiteral("UPDATE talvo_pdv.empresa SET cgc = '1.234.567/0001-95'"), "CNPJ_C02",
         QStringLiteral("CNPJ_C02=01234567000195")},
        {"a rural property's", QStringLiteral("UPDATE talvo_pdv.cupom SET id_propriedade_rural = 9 WHERE id_cupom = 12"), "CNPJ_E02",
         QStringLiteral("CNPJ_E02=9X8Y7Z65000180")},
    };
    // The updates are not undone, so each case runs on top of the ones before it. That does no
    // harm because each looks at one field that its own statement decides.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        executar({c.sql});
        // Made after the update, so the changed row is seen whether it is read on construction or
        // when the text is generated.
        TSAT sat(12, TTipoConexao::tcDBE, &banco);
        TNFCe cfe;
        cfe.id_NFCe = 12;
        sat.GerarTX2Sat(0, cfe, *parametrosImpressao(QStringLiteral("L"), QString()), nullptr);
        // Stays empty when the field is missing from the text, so the comparison below fails
        // instead of passing unnoticed.
        QString linha;
        for (const QString& l : cfe.NFCe)
            if (l.section(u'=', 0, 0) == QLatin1String(c.campo))
                linha = l;
        EXPECT_EQ(linha, c.esperado);
    }
}

TEST(SAT, ReplaceCaracteresKeepsTheLengthAndTheFirstPositionWins)
{
    // One character is replaced by exactly one other: the ordinal signs º and ª each become a dot,
    // and ñ has no replacement and stays. Í and Ô keep their case while Ë and Ü come out as small
    // e and u, so the case of the result depends on the letter.
    EXPECT_EQ(TF_SAT::ReplaceCaracteres(QStringLiteral("Ação Índio Ônibus Ëxtra Über nº 1ª vez ñ")),
              QStringLiteral("Acao Indio Onibus extra uber n. 1. vez ñ"));
}

TEST_F(CupomSAT, TheConstructorsChecksInTheirOrder)
{
    // One row breaks a single setting with sql, names the message the constructor must raise, and
    // makes the setting valid again with desfaz. Coupon 10 is the default; the address cases name
    // coupon 12, because it is the one with a customer.
    struct Caso {
        QString sql, desfaz, mensagem;
        int cupom = 10;
    };
    // The inner text has its own placeholder filled before it is passed in here, so only one %1 is
    // left when the statement is built.
    const QString pdv = QStringLiteral("UPDATE talvo_pdv.pdv SET %1 WHERE sequencial_pdv = 7");
    // The undo statements need only restore a valid value, not the old one: the signature becomes
    // X and the street Rua. An address of blanks counts as missing, like a null. Clearing the
    // customer's CEP raises the message about the UF although the uf column of that customer still
    // says SP, so the UF is reached through the CEP and its city.
    const std::vector<Caso> casos{
        {pdv.arg(QStringLiteral("sat_porta = NULL")), pdv.arg(QStringLiteral("sat_porta = '%1'").arg(fake.porta())),
         QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.")},
        {pdv.arg(QStringLiteral("sat_ip = '  '")), pdv.arg(QStringLiteral("sat_ip = '127.0.0.1'")),
         QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.")},
        {QStringLiteral("UPDATE talvo_pdv.parametros SET sat_delimitador = NULL"), QStringLiteral("UPDATE talvo_pdv.parametros SET sat_delimitador = '|'"),
         QStringLiteral("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na talvo_pdv.parametros campo "
                        "sat_delimitador.")},
        {QStringLiteral("UPDATE talvo_pdv.parametro_empresa SET cnpj_software_house = NULL"),
         QStringLiteral("UPDATE talvo_pdv.parametro_empresa SET cnpj_software_house = '16716114000172'"),
         QStringLiteral("O CNPJ da Software House não está parametrizado.")},
        {pdv.arg(QStringLiteral("sat_versao = NULL")), pdv.arg(QStringLiteral("sat_versao = '0.08'")),
         QStringLiteral("A versão do SAT utilizado não está parametrizada.")},
        {pdv.arg(QStringLiteral("sat_id_modelo_documento = NULL")), pdv.arg(QStringLiteral("sat_id_modelo_documento = 59")),
         QStringLiteral("O modelo de documento utilizado para o SAT não está parametrizado.")},
        {pdv.arg(QStringLiteral("sat_sign_ac = NULL")), pdv.arg(QStringLiteral("sat_sign_ac = 'X'")),
         QStringLiteral("A assinatura do SAT não está parametrizada.")},
        // The customer's address only for a coupon that names one.
        {QStringLiteral("UPDATE talvo_pdv.cliente SET cep = NULL"), QStringLiteral("UPDATE talvo_pdv.cliente SET cep = '15000-000'"),
         QStringLiteral("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."), 12},
        {QStringLiteral("UPDATE talvo_pdv.cidade SET descricao = NULL"), QStringLiteral("UPDATE talvo_pdv.cidade SET descricao = 'X'"),
         QStringLiteral("O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."),
         12},
        {QStringLiteral("UPDATE talvo_pdv.cliente SET bairro = NULL"), QStringLiteral("UPDATE talvo_pdv.cliente SET bairro = 'Centro'"),
         QStringLiteral("O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."), 12},
        {QStringLiteral("UPDATE talvo_pdv.cliente SET endereco = NULL"), QStringLiteral("UPDATE talvo_pdv.cliente SET endereco = 'Rua'"),
         QStringLiteral("O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."),
         12},
    };
    for (const Caso& c : casos) {
        banco.Execute(c.sql);
        try {
            TSAT sat(c.cupom, TTipoConexao::tcDBE, &banco);
            // Reached only when the constructor accepted the broken setting; the statement is
            // printed to tell which case it was.
            ADD_FAILURE() << c.sql.toStdString();
        } catch (const ErroManager& e) {
            EXPECT_EQ(e.texto(), c.mensagem) << c.sql.toStdString();
        }
        // The zero-CPF coupon needs no address at all.
        if (c.cupom == 12) {
            // Checked while the customer's data is still broken, before the undo below, so it
            // shows that coupon 10 does not look at an address.
            EXPECT_NO_THROW(TSAT(10, TTipoConexao::tcDBE, &banco));
        }
        banco.Execute(c.desfaz);
    }
    {
        // The inner block limits the object's life: F_SAT is set while a TSAT exists and must be
        // null again once the destructor has run. The coupon number reported is numero_cupom, 17,
        // not the id 12.
        TSAT sat(12, TTipoConexao::tcDBE, &banco);
        EXPECT_NE(F_SAT, nullptr);
        EXPECT_EQ(sat.Serie(), QStringLiteral("900"));
        EXPECT_EQ(sat.NomeImpressora(), QStringLiteral("BALCAO"));
        EXPECT_EQ(sat.numeroCupom(), QStringLiteral("17"));
        EXPECT_EQ(sat.delimitador(), QStringLiteral("|"));
        EXPECT_EQ(sat.manager().ServerURL, QStringLiteral("http://127.0.0.1:%1").arg(fake.porta()));
    }
    EXPECT_EQ(F_SAT, nullptr);

    // By terminal only the address counts.
    EXPECT_NO_THROW(TSAT(8.0, &banco));
    // Terminal 8 has an address and a port but no series, version, model or signature, so its
    // construction just above shows that those checks are skipped when a terminal number is given.
    // Taking the port away must bring back the same message as for a coupon.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.pdv SET sat_porta = NULL WHERE sequencial_pdv = 8"));
    try {
        TSAT sat(8.0, &banco);
        ADD_FAILURE();
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
    }
}

TEST_F(CupomSAT, TheServicesRepliesRead)
{
    // The coupon is put in P so that the first accepted reply is a change of status; a reply that
    // brings no change would not write to the row.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 10"));
    const QString chave = QStringLiteral("35240511111111111111599000040190000151000158");
    TSAT sat(10, TTipoConexao::tcDBE, &banco);
    // Sets the reply and consults at once, so that each check reads the text it names. The TSAT is
    // the same throughout; what changes between the calls is the reply and the coupon's row.
    auto consultaSat = [&](const QString& resposta) {
        fake.responder(QStringLiteral("nfce/consultaoffline"), resposta);
        return sat.ConsultarCFeSAT();
    };
    // Turns the outcome into text that can be compared. The not-found error is caught ahead of the
    // general one and given a prefix, because resending depends on telling the two apart. When
    // nothing is raised the result is (nada), which matches none of the expected messages.
    auto falha = [&](const std::function<void()>& f) -> QString {
        try {
            f();
        } catch (const TRegistroNaoEncontrado& e) {
            return QStringLiteral("nao encontrado: ") + e.texto();
        } catch (const ErroManager& e) {
            return e.texto();
        }
        return QStringLiteral("(nada)");
    };

    // Accepted: the coupon authorised with the SAT's date and time, its key, number and series.
    const QString aceito = chave + QStringLiteral("|10|06000|59|2024-05-31|10:15:00|000151|900|CFe-SAT|Emitido com sucesso|FIM");
    // The status field 06000 is turned into situation A with code 100 and a fixed text, while the
    // service's own words remain available from descricao(). The number keeps its zeros in the
    // result, 000151, but reads 151 from the coupon's column.
    TRetornoManager r = consultaSat(aceito);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da CFe pelo SAT."));
    EXPECT_EQ(r.numero_documento, QStringLiteral("000151"));
    EXPECT_EQ(r.chaveAcesso, chave);
    EXPECT_EQ(sat.descricao(), QStringLiteral("Emitido com sucesso"));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || ' ' || chave_acesso || ' ' || numero_documento || ' ' || serie_nfe || ' ' || "
                                   "TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') FROM talvo_pdv.cupom WHERE id_cupom = 10")),
              QStringLiteral("A ") + chave + QStringLiteral(" 151 900 31/05/2024 10:15:00"));
    // An authorisation date already set is kept; a status unchanged leaves the row alone.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P', numero_documento = NULL WHERE id_cupom = 10"));
    // The coupon is in P again and without a number, so this reply does write: the number returns
    // to 151. The date does not follow, although the reply now says 1 June at 08:00; the one from
    // the first authorisation, 31 May at 10:15, stays.
    consultaSat(QString(aceito).replace(QStringLiteral("2024-05-31|10:15:00"), QStringLiteral("2024-06-01|08:00:00")));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao || ' ' || numero_documento || ' ' || TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                                   "FROM talvo_pdv.cupom WHERE id_cupom = 10")),
              QStringLiteral("A 151 31/05/2024 10:15:00"));
    // The coupon is already A and the reply says A again. The odd number 5 is there to show that
    // the row is not rewritten; an update would have put 151 back.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET numero_documento = 5 WHERE id_cupom = 10"));
    consultaSat(aceito);
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_documento FROM talvo_pdv.cupom WHERE id_cupom = 10")), QStringLiteral("5"));

    // Cancelled at the SAT; another status leaves the situation empty and the row as it was.
    r = consultaSat(QString(aceito).replace(QStringLiteral("|06000|"), QStringLiteral("|07000|")));
    // The three fields are compared as one string: C, then 101, then the text.
    EXPECT_EQ(r.situacao + r.codigoRetorno + r.descricaoRetorno, QStringLiteral("C101Cancelamento Homologado pelo SAT."));
    EXPECT_EQ(situacao(10), QStringLiteral("C"));
    r = consultaSat(QString(aceito).replace(QStringLiteral("|06000|"), QStringLiteral("|06010|")));
    // Status 06010 is neither the authorised nor the cancelled one, so all three fields stay
    // empty. It is not an error, and the coupon keeps the C from the step before.
    EXPECT_EQ(r.situacao + r.codigoRetorno + r.descricaoRetorno, QString());
    EXPECT_EQ(situacao(10), QStringLiteral("C"));

    // The consult's failures.
    EXPECT_EQ(falha([&] { consultaSat(QStringLiteral("nenhum registro FOI encontrado para idintegracao=10")); }),
              QStringLiteral("nao encontrado: O Cupom Consultado não foi encontrado no SAT."));
    // An empty answer is reported as a failure of the consult, not as a coupon the SAT does not
    // know, so it cannot lead to a second sending.
    EXPECT_EQ(falha([&] { consultaSat(QString()); }),
              QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // From an EXCEPTION reply only the last part is raised; the exception's type is dropped and
    // the text keeps a blank in front.
    EXPECT_EQ(falha([&] { consultaSat(QStringLiteral("EXCEPTION|EspdManSATException|SAT desconectado")); }),
              QStringLiteral(" SAT desconectado"));
    const QString semDelimitador = QStringLiteral("O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está "
                                                  "diferente do Delimitador configurado no NeverStop, por favor verifique.");
    // The reply is separated by semicolons while the configured delimiter is a bar. With no bar in
    // it the text cannot be split, and the message about the differing settings is raised.
    EXPECT_EQ(falha([&] { consultaSat(chave + QStringLiteral(";10;06000")); }), semDelimitador);

    // Cancel replies: protocol, status, text.
    fake.responder(QStringLiteral("nfce/cancela"), QStringLiteral("000009|07000|Cupom cancelado com sucesso"));
    // The reply 000009|07000|text splits into the protocol, kept on the object, the status that
    // makes the situation C, and the text returned as the description.
    r = sat.CancelarCFESAT(chave, QStringLiteral("Cancelamento da CFe."));
    EXPECT_EQ(r.situacao, QStringLiteral("C"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Cupom cancelado com sucesso"));
    EXPECT_EQ(sat.protocolo(), QStringLiteral("000009"));
    fake.responder(QStringLiteral("nfce/cancela"), QStringLiteral("000010|07007|Cupom já cancelado|ref 3"));
    // A status other than 07000 is returned, not raised: the situation is empty and the
    // description carries the error. Only the first two bars separate fields, so the bar inside
    // the text survives as in Cupom já cancelado|ref 3.
    r = sat.CancelarCFESAT(chave, QStringLiteral("Cancelamento da CFe."));
    EXPECT_EQ(r.situacao, QString());
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r07007: Cupom já cancelado|ref 3"));
    fake.responder(QStringLiteral("nfce/cancela"), QStringLiteral("cancelado"));
    // An answer without a delimiter, on the other hand, is raised, with the same message as in the
    // consult.
    EXPECT_EQ(falha([&] { sat.CancelarCFESAT(chave, QString()); }), semDelimitador);
    // Only the key goes: the justification stays at home.
    EXPECT_EQ(fake.servidor().lastRequest().body, "chavenota%3D" + chave.toStdString());

    // Printing: form E on the SAT's printer (encoded, or no printer part at all); others as a PDF.
    EXPECT_EQ(falha([&] { sat.ImprimirCFE(QStringLiteral("3524&Impressora=x")); }),
              QStringLiteral("Chave de acesso inválida: 3524&Impressora=x"));
    // The new print form and printer are followed by a new TSAT, here and after the next update,
    // so that it is built from the changed row.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.pdv SET forma_impressao = 'E', nfce_impressora = 'CAIXA 2' WHERE sequencial_pdv = 7"));
    {
        TSAT e(10, TTipoConexao::tcDBE, &banco);
        EXPECT_EQ(e.ImprimirCFE(chave), QStringLiteral("Impresso"));
    }
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.pdv SET nfce_impressora = NULL WHERE sequencial_pdv = 7"));
    {
        TSAT e(10, TTipoConexao::tcDBE, &banco);
        e.ImprimirCFE(chave);
    }
    const QStringList impressoes = fake.impressoes();
    // Exactly two requests: the refused key above sent nothing. The check also guards the two
    // index accesses that follow. The blank in CAIXA 2 must arrive as a plus sign, and without a
    // printer the whole Impressora part is left out while the rest of the address stays the same.
    ASSERT_EQ(impressoes.size(), 2);
    EXPECT_EQ(impressoes[0], QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave
                                 + QStringLiteral("&Url=0&ModoImpressao=impressora&Impressora=CAIXA+2&quantidade=1"));
    EXPECT_EQ(impressoes[1], QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chave
                                 + QStringLiteral("&Url=0&ModoImpressao=impressora&quantidade=1"));
}

TEST_F(CupomSAT, SendingAuthorisesStoresTheTextAndPrints)
{
    auto n = operacoes();
    FitaDocumento fita;
    // One call covers the whole path: the text is generated, sent and stored, the coupon is marked
    // by the reply, the PDF is printed and the progress is written to the tape. The checks below
    // take these results one by one.
    const TRetornoManager r = n->EnviarCFeSAT(10, &fita, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(situacao(10), QStringLiteral("A"));
    // What the SAT received is the text, as stored on the coupon.
    ASSERT_EQ(fake.textosRecebidos().size(), 1);
    // The text is sent and stored with carriage return and line feed, while the expected file has
    // bare line feeds, so the file's text is converted before the comparison.
    const QString texto = QString(golden(QStringLiteral("sat_cupom_10.txt"))).replace(u'\n', QStringLiteral("\r\n"));
    EXPECT_EQ(fake.textosRecebidos()[0], texto);
    EXPECT_EQ(valor(QStringLiteral("SELECT txt2 FROM talvo_pdv.cupom WHERE id_cupom = 10")), texto);
    // Taking the sale with value(0) gives an empty record when there is none, so a missing sale
    // shows up as a failed comparison and not as a crash.
    const sat::VendaSat venda = fake.dispositivo().vendas().value(0);
    EXPECT_EQ(valor(QStringLiteral("SELECT chave_acesso FROM talvo_pdv.cupom WHERE id_cupom = 10")), venda.chave);
    EXPECT_EQ(impressos, QStringList{pasta + u'/' + venda.chave + QStringLiteral(".pdf")});
    // Each entry is the line's text, a bar and its colour. The colour is written blue, green, red:
    // 008000 is green and 0000FF is red.
    EXPECT_EQ(fita.linhasComEstilo(),
              (QStringList{QStringLiteral("   |000000"), QStringLiteral("   ----------------------------------------|000000"),
                           QStringLiteral("   Início do Envio da CFe ao SAT|000000"), QStringLiteral("    |000000"),
                           QStringLiteral("      Enviando arquivo...|000000"), QStringLiteral("      Aguardando retorno do SAT...|000000"),
                           QStringLiteral("      Processando retorno do SAT...|000000"),
                           QStringLiteral("      Autorizado o uso da CFe|008000*"), QStringLiteral("    |000000"),
                           QStringLiteral("   Término do Envio da CFe ao SAT|000000"),
                           QStringLiteral("   ----------------------------------------|000000")}));

    // Refused by the SAT: the prefixed error in red, not raised; the coupon waits in P.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D' WHERE id_cupom = 12"));
    // Arms one refusal for the next sale only; the sale of coupon 10 already made is not affected.
    fake.dispositivo().recusarProximaVenda(QStringLiteral("06001"), QStringLiteral("Código de ativação inválido"));
    FitaDocumento recusa;
    // The refusal comes back as a result, so a caller has to look at the situation and the
    // description; catching errors is not enough to notice it.
    const TRetornoManager r2 = n->EnviarCFeSAT(12, &recusa, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
    const QString erro = QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r"
                                        "Problema ao Enviar CFe ao SAT: 000002||06001|Código de ativação inválido");
    EXPECT_EQ(r2.descricaoRetorno, erro);
    EXPECT_EQ(situacao(12), QStringLiteral("P"));
    // The first four lines are the same heading as in the successful send. The carriage return
    // inside the error splits it into two tape lines, and only the first of them is indented.
    EXPECT_EQ(recusa.linhasComEstilo().mid(4, 3),
              (QStringList{QStringLiteral("      Enviando arquivo...|000000"),
                           QStringLiteral("      Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.|0000FF*"),
                           QStringLiteral("Problema ao Enviar CFe ao SAT: 000002||06001|Código de ativação inválido|0000FF*")}));
    // Still the one PDF of coupon 10: a refused coupon is not printed.
    EXPECT_EQ(impressos.size(), 1);
}

TEST_F(CupomSAT, ResendReconcilesWithTheSatFirst)
{
    auto n = operacoes();
    // Cancelled at the SAT: true, nothing sent.
    sat::VendaSat cancelada;
    // The sale is linked to the coupon by this text, which is the coupon's id; with another value
    // the consult would not find it and coupon 10 would be sent.
    cancelada.idIntegracao = QStringLiteral("10");
    cancelada.codigo = QStringLiteral("07000");
    cancelada.mensagem = QStringLiteral("Cupom cancelado");
    cancelada.chave = fake.dispositivo().chaveDaVenda(40, QDate(2026, 12, 1));
    cancelada.numero = QStringLiteral("000040");
    cancelada.data = QDate(2026, 12, 1);
    cancelada.hora = QTime(9, 30);
    cancelada.cancelada = true;
    fake.dispositivo().registrar(cancelada);
    FitaDocumento fita;
    // True means that the coupon is settled, not that it was sent. The consult finds the sale
    // cancelled, the coupon goes from D to C, and the list of received texts stays empty.
    EXPECT_TRUE(n->ReenviarCFe(10, &fita, TFormaEmissao{}, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE));
    EXPECT_TRUE(fake.textosRecebidos().isEmpty());
    EXPECT_EQ(situacao(10), QStringLiteral("C"));
    EXPECT_EQ(fita.linhasComEstilo().mid(0, 2), (QStringList{QStringLiteral("   Atualização realizada!|000000"),
                                                              QStringLiteral("   Cancelamento Homologado pelo SAT.|000000")}));

    // Unknown to the SAT and in P: back to D, then sent and authorised.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 12"));
    // The fake holds no sale for coupon 12, so the consult ends in the not-found error. That is
    // the one failure that leads to sending, and exactly one text must arrive.
    EXPECT_TRUE(n->ReenviarCFe(12, &fita, TFormaEmissao{}, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(fake.textosRecebidos().size(), 1);
    EXPECT_EQ(situacao(12), QStringLiteral("A"));

    // Another failure of the consult is raised.
    fake.responder(QStringLiteral("nfce/consultaoffline"), QStringLiteral("EXCEPTION|EspdManSATException|SAT ocupado"));
    try {
        // A busy SAT says nothing about whether the coupon was already accepted, so sending again
        // could make a second sale. The error therefore passes through to the caller, with the
        // leading blank that the consult gives it.
        n->ReenviarCFe(12, &fita, TFormaEmissao{}, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE);
        ADD_FAILURE();
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral(" SAT ocupado"));
    }
}

TEST_F(CupomSAT, CancellingAtTheSatInOneTransaction)
{
    auto n = operacoes();
    // The cancellations below need an authorised coupon and its key, so the test stops if this
    // fails. No tape is passed, which the send accepts.
    ASSERT_EQ(n->EnviarCFeSAT(10, nullptr, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE).situacao, QStringLiteral("A"));
    const QString chave = valor(QStringLiteral("SELECT chave_acesso FROM talvo_pdv.cupom WHERE id_cupom = 10"));
    // Joins the status, the reason and the user with bars, so that A|| means authorised with both
    // cancellation fields empty. The coupon's id is filled in at each use.
    const QString cancelamento = QStringLiteral("SELECT situacao || '|' || cancelamento_motivo || '|' || cancelamento_user FROM "
                                                "talvo_pdv.cupom WHERE id_cupom = %1");
    // Takes the user's place at the message boxes. Its list of messages grows over the whole test,
    // so the sizes checked below, 1 and later 2, also show that the steps between them raised no
    // box.
    ui::testing::ScriptedAnswerer respostas;

    // Not authorised: the warning and the three lines only.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 12"));
    respostas.answerMessage(ui::mrOk);
    FitaDocumento p;
    n->CancelarCFe(12, QString(), QStringLiteral("Cliente desistiu"), &p, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!"));
    EXPECT_EQ(p.linhasComEstilo(), (QStringList{QStringLiteral("   ----------------------------------------|000000"),
                                                QStringLiteral("   Cancelando CFe...|000000"),
                                                QStringLiteral("   ----------------------------------------|000000")}));
    // The status is checked before the service is called, so no cancellation may have reached the
    // SAT.
    EXPECT_TRUE(fake.cancelamentos().isEmpty());

    // The SAT refuses: rollback, the coupon authorised with its cancellation fields untouched.
    fake.dispositivo().recusarProximoCancelamento(QStringLiteral("07003"), QStringLiteral("Prazo de cancelamento excedido"));
    FitaDocumento recusa;
    // The refusal is not raised to the caller. It shows only on the tape and in the coupon, which
    // the rollback leaves as it was before the call.
    n->CancelarCFe(10, chave, QStringLiteral("Cliente desistiu"), &recusa, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(valor(cancelamento.arg(10)), QStringLiteral("A||"));
    EXPECT_FALSE(banco.InTransaction());
    // The description begins with a carriage return and has another before the code, so it becomes
    // three tape lines. The indentation goes in front of the whole text, which is why the first
    // line holds nothing but blanks and the other two start at their own text.
    EXPECT_EQ(recusa.linhasComEstilo().mid(2, 3),
              (QStringList{QStringLiteral("      |0000FF*"), QStringLiteral(" Problema ao Cancelar CFe pelo SAT. |0000FF*"),
                           QStringLiteral("07003: Prazo de cancelamento excedido|0000FF*")}));

    // Confirmed: cancelled with the typed reason and the user, in green.
    FitaDocumento ok;
    // The same call as before now succeeds, because the refusal was armed for one cancellation
    // only.
    n->CancelarCFe(10, chave, QStringLiteral("Cliente desistiu"), &ok, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(valor(cancelamento.arg(10)), QStringLiteral("C|Cliente desistiu|CAIXA"));
    EXPECT_TRUE(ok.linhasComEstilo().contains(QStringLiteral("      Evento Registrado e Vinculado a CFe!|008000*")));
    // The key appears twice because the refused attempt also reached the SAT; only the second one
    // changed the coupon.
    EXPECT_EQ(fake.cancelamentos(), (QStringList{chave, chave}));
    EXPECT_FALSE(banco.InTransaction());

    // After the terminal's cash closing: the error box, rollback, silent abort; nothing sent.
    ASSERT_EQ(n->EnviarCFeSAT(12, nullptr, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE).situacao, QStringLiteral("A"));
    // Dated now, this closing is later than coupon 12, which was created a day ago. The closing
    // from dados() is ten days old and therefore did not stop the cancellations above.
    banco.Execute(QStringLiteral("INSERT INTO talvo_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) VALUES (2, 7, SYSDATE)"));
    respostas.answerMessage(ui::mrOk);
    FitaDocumento fechado;
    // Unlike the SAT's refusal this ends in an exception, after the user has seen the box. The
    // closing is checked before the service is called, so the count of cancellations remains 2
    // from coupon 10, and no transaction may be left open.
    EXPECT_THROW(n->CancelarCFe(12, chave, QStringLiteral("Cliente desistiu"), &fechado, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE),
                 ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
    EXPECT_EQ(valor(cancelamento.arg(12)), QStringLiteral("A||"));
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(fake.cancelamentos().size(), 2);
    EXPECT_TRUE(fechado.linhasComEstilo().contains(QStringLiteral("      Fechamento de caixa já realizado.|0000FF*")));
}

// Runs on the demo data in a database of its own, so it repeats the set-up steps of the fixture in
// the same order instead of using it.
TEST(CupomSATDemo, TheDemoTerminalsCouponsAtTheSat)
{
    database::registerPackages();
    plsql::install();
    const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_sat_demo");
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    db::Database banco;
    banco.SetDatabaseName(QStringLiteral("PDV_SAT_DEMO"));
    banco.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/pdv.db") << QStringLiteral("USER NAME=CAIXA");
    banco.Open();
    database::applySchema(banco.connection());
    database::applyDemoData(banco.connection());
    FakeSatManager fake;
    // The demo terminals that have a SAT address are pointed at the fake's port; terminals without
    // one are left as they are.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.pdv SET sat_porta = '%1' WHERE sat_ip IS NOT NULL").arg(fake.porta()));
    // What the till sent before: 8401 and 8402 authorised, 8404 cancelled since.
    for (const auto& [id, cancelada] : std::vector<std::pair<int, bool>>{{8401, false}, {8402, false}, {8404, true}}) {
        sat::VendaSat v;
        v.idIntegracao = QString::number(id);
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({QStringLiteral("SELECT chave_acesso FROM talvo_pdv.cupom WHERE id_cupom = %1").arg(id)});
        q.Open();
        v.chave = q.Fields()[0]->AsString();
        v.codigo = cancelada ? QStringLiteral("07000") : QStringLiteral("06000");
        v.cancelada = cancelada;
        // The document number is taken from the key itself, six characters from position 31
        // counted from zero. The key passed for coupon 8402 further down gives 000102.
        v.numero = v.chave.mid(31, 6);
        v.data = QDate(2026, 12, 1);
        v.hora = QTime(10, 0);
        fake.dispositivo().registrar(v);
    }
    NFCeEdoc n(&banco);
    // Here the terminal is 8401, which has the same number as one of the coupons but is a
    // different id.
    n.setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 8401, TOrigemEnvio_Log::oePDV);
    n.pastaTemporaria = pasta;
    QStringList impressos;
    n.imprimirArquivo = [&](const QString& f) {
        impressos << f;
        return true;
    };
    auto situacao = [&](int id) {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({QStringLiteral("SELECT situacao FROM talvo_pdv.cupom WHERE id_cupom = %1").arg(id)});
        q.Open();
        return q.Fields()[0]->AsString();
    };

    EXPECT_EQ(n.EnviarCFeSAT(8405, nullptr, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE).situacao, QStringLiteral("A"));
    EXPECT_EQ(impressos.size(), 1);
    // The card sale and the cash with its change.
    const QString texto = fake.textosRecebidos().value(0);
    // Code and value of a payment are checked together with the line break between them, so 59.90
    // under the wrong payment code would not pass.
    EXPECT_TRUE(texto.contains(QStringLiteral("CMP_WA03=03\r\nVMP_WA04=59.90\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("CMP_WA03=01\r\nVMP_WA04=30.10\r\n")));
    EXPECT_TRUE(n.ReenviarCFe(8404, nullptr, TFormaEmissao{}, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(situacao(8404), QStringLiteral("C"));
    // 8403 was not registered above, so the SAT does not know it and it is sent. 8404 was
    // registered as cancelled and only brings the coupon to C. Together with 8405 that makes the
    // two texts counted below.
    EXPECT_TRUE(n.ReenviarCFe(8403, nullptr, TFormaEmissao{}, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(situacao(8403), QStringLiteral("A"));
    EXPECT_EQ(fake.textosRecebidos().size(), 2);

    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    // One answer is queued for the box shown before the abort. The coupon must still be authorised
    // afterwards, while 8402, cancelled by the same object right after, goes through; an aborted
    // cancellation leaves the operations usable.
    EXPECT_THROW(n.CancelarCFe(8401, QStringLiteral("50261212345678000195599000040190001011001011"), QStringLiteral("Cliente desistiu"),
                               nullptr, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE),
                 ui::SilentAbort);
    EXPECT_EQ(situacao(8401), QStringLiteral("A"));
    n.CancelarCFe(8402, QStringLiteral("50261212345678000195599000040190001021001022"), QStringLiteral("Cliente desistiu"), nullptr,
                  QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(situacao(8402), QStringLiteral("C"));

    // A missing setting is raised as an error, unlike a refusal by the SAT, which is returned. It
    // stops the send early enough for the coupon to read D and not the P in which a refused coupon
    // waits.
    try {
        n.EnviarCFeSAT(8406, nullptr, TFormaEmissao{}, TTipoEnvioNFCe::TeCFE);
        ADD_FAILURE();
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("A assinatura do SAT não está parametrizada."));
    }
    EXPECT_EQ(situacao(8406), QStringLiteral("D"));
}
