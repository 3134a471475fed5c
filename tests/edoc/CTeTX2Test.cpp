// The CT-e's TX2 text from the database: the main part in each layout branch, the parts
// per CT-e type, the vehicles' limit, the previous documents, the homologation names, the
// hash, the checks before a send, and the 4.00 text converted and checked by the schemas.

#include "database/packages/Packages.h"
#include "edoc/U_eDocCTe.h"
#include "edoc/U_eDocCTeTX2.h"
#include "edoc/U_eDocManager.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/SchemaRoot.h"
#include "platform/fiscalkit/Signer.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/edoc/CTeFixture.h"
#include "database/demo/Demo.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;

using namespace talvo::edoc::teste_cte;


TEST_F(CTeTX2, NormalCTeOfAFifthPartyTakerIsWrittenWholeAndStored)
{
    const TCTe te = gerar();
    EXPECT_EQ(txt(te.CTe), txt(golden(QStringLiteral("cte_normal_tomador4.tx2"))));
    EXPECT_EQ(txt(te.chave_acesso), txt(Chave));
    EXPECT_TRUE(log.isEmpty()) << log.join(u'\n').toStdString();
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines({QStringLiteral("SELECT arquivo_tx2 FROM talvo_fis.cte WHERE id_cte = 8601")});
    q.Open();
    EXPECT_EQ(txt(q.Fields()[0]->AsString()), txt(te.CTe.join(QStringLiteral("\r\n"))));
    EXPECT_EQ(txt(falhaEsquema(te.CTe)), "");
}

namespace {

const QString K1 = QStringLiteral("35261034567890000130570010000001111000000016");
const QString K2 = QStringLiteral("35261034567890000130570010000001121000000021");

struct CasoTX2 {
    const char* nome;
    QStringList ajustes;    // statements over the fixture's CT-e 8601
    QStringList prefixos;   // the lines compared: these fields and part markers, in order
    QStringList esperado;
    bool valida400 = false; // the text also passes the manager's 4.00 checks
};

} // namespace

TEST_F(CTeTX2, PartsFollowTheTypeTheLayoutAndTheTaxSituation)
{
    const QStringList icms{"cst_609", "vBC_610", "pICMS_611", "vICMS_612", "cst_613", "pRedBC_614", "vBC_615", "pICMS_616",
                           "vICMS_617", "cst_619", "vBCSTRet_620", "vICMSSTRet_621", "pICMSSTRet_622", "cst_624", "pRedBC_625",
                           "vBC_626", "pICMS_627", "vICMS_628", "cst_630", "pRedBCOutraUF_631", "vBCOutraUF_632",
                           "pICMSOutraUF_633", "vICMSOutraUF_634", "vICMSDeson_522", "cBenef_523", "indSN_635"};
    const QStringList partes{"incluirInfNFe", "incluirComp", "incluirinfQ", "incluirObsCont", "incluirveic", "incluirmoto",
                             "incluirseg", "incluirvalePed", "incluirinfCTeComp", "incluircompComp"};
    const QList<CasoTX2> casos{
        {"ICMS 20 in the 4.00 layout",
         {"UPDATE talvo_fis.cte SET icms_situacao = '20', icms_aliquota_reducao = 20, icms_base_calculo = 280, icms_valor = 33.6, icms_desoneracao = 8.4, icms_codigo_beneficio = 'SP810001' WHERE id_cte = 8601"},
         icms,
         {"cst_613=20", "pRedBC_614=20.00", "vBC_615=280.00", "pICMS_616=12.00", "vICMS_617=33.60", "vICMSDeson_522=8.40", "cBenef_523=SP810001"},
         true},
        {"ICMS 60: the retained values",
         {"UPDATE talvo_fis.cte SET icms_situacao = '60' WHERE id_cte = 8601"},
         icms,
         {"cst_619=60", "vBCSTRet_620=350.00", "vICMSSTRet_621=42.00", "pICMSSTRet_622=12.00"},
         true},
        {"ICMS 90 starting in the issuer's state",
         {"UPDATE talvo_fis.cte SET icms_situacao = '90', icms_aliquota_reducao = 10 WHERE id_cte = 8601"},
         icms,
         {"cst_624=90", "pRedBC_625=10.00", "vBC_626=350.00", "pICMS_627=12.00", "vICMS_628=42.00"},
         true},
        {"ICMS 90 starting in another state",
         {"UPDATE talvo_fis.cte SET icms_situacao = '90', icms_aliquota_reducao = 10, inicio_id_cidade = 2 WHERE id_cte = 8601"},
         icms,
         {"cst_630=90", "pRedBCOutraUF_631=10.00", "vBCOutraUF_632=350.00", "pICMSOutraUF_633=12.00",
          "vICMSOutraUF_634=42.00"},
         true},
        {"Simples Nacional writes no ICMS situation",
         {"UPDATE talvo_fis.cte SET icms_simples_nacional = 1 WHERE id_cte = 8601"},
         icms,
         {"indSN_635=1"},
         true},
        {"a complement CT-e (type 1) writes only its complement parts",
         {"UPDATE talvo_fis.cte SET tipo_cte = 1, chave_acesso_complemento = '" + K1 + "' WHERE id_cte = 8601",
          "INSERT INTO talvo_fis.cte_complemento (id_cte_complemento, id_cte, chave_acesso) VALUES (7, 8601, '" + K1 + "')",
          "INSERT INTO talvo_fis.cte_complemento_componente (id_cte_complemento_componente, id_cte_complemento, codigo_material, valor) VALUES (1, 7, 902, 25)"},
         QStringList(partes) << "chave_467" << "chCTE_1414" << "xNome_471" << "vComp_472" << "vCarga_671" << "rntrc_305",
         {"incluirinfCTeComp", "chave_467=" + K1, "incluircompComp", "xNome_471=PEDAGIO", "vComp_472=25.00",
          "incluirinfCTeComp", "chCTE_1414=" + K1}},
        {"an annulment CT-e (type 2) in the 3.00 layout",
         {"UPDATE talvo_fis.cte SET tipo_cte = 2, versao_modal = '3.00', anulacao_chave = '" + K1 + "', anulacao_data = TO_DATE('2026-11-09', 'YYYY-MM-DD') WHERE id_cte = 8601"},
         QStringList{"versao_2", "dhEmi_13", "chCTe_509", "dEmi_510", "CRT_1573", "vCarga_671", "incluirInfNFe", "incluirComp",
                     "incluirinfQ", "incluirObsCont"},
         {"versao_2=3.00", "dhEmi_13=2026-11-10T10:00:00-03:00", "chCTe_509=" + K1, "dEmi_510=2026-11-09", "incluirComp",
          "incluirComp"}},
        {"a substitute (type 3) with another taker, the taker paying ICMS on an NF-e",
         {"INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, tomador_papel, tomador_id_entidade) VALUES (8602, 1, 0, 2)",
          "UPDATE talvo_fis.cte SET tipo_cte = 3, id_cte_substituido = 8602, ctesub_chave = '" + K1 + "', ctesub_tomador_icms = 1, ctesub_chave_nfe = '35261123456789000195550010000012341876543215' WHERE id_cte = 8601"},
         QStringList{"tpCTE_18", "chcte_452", "indAlteraToma_1412", "refNFe_454", "refCTe_463", "vCarga_671"},
         {"tpCTE_18=3", "vCarga_671=1500.00", "chcte_452=" + K1, "indAlteraToma_1412=1",
          "refNFe_454=35261123456789000195550010000012341876543215"},
         true},
        {"a substitute keeping its taker has no taker change",
         {"INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, tomador_papel, tomador_id_entidade) VALUES (8602, 1, 4, 6)",
          "UPDATE talvo_fis.cte SET tipo_cte = 3, id_cte_substituido = 8602, ctesub_chave = '" + K1 + "' WHERE id_cte = 8601"},
         QStringList{"chcte_452", "indAlteraToma_1412", "refNFe_454"},
         {"chcte_452=" + K1},
         true},
        {"before 3.00: payment, date without zone, vehicles, drivers, insurance and toll parts",
         {"UPDATE talvo_fis.cte SET versao_modal = '2.00', forma_pagamento = 1 WHERE id_cte = 8601",
          "INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice, numero_averbacao, valor_carga) VALUES (1, 8601, 4, 'SEGURADORA EXEMPLO', 'AP123', 'AV9', 0)",
          "INSERT INTO talvo_fis.cte_vale_pedagio (id_cte_vale_pedagio, id_cte, cnpj_fornecedor, numero_compra, cnpj_pagador) VALUES (1, 8601, '4.567.890/0001-20', 'C77', '12345678000195')"},
         QStringList{"versao_2", "forpag_9", "dhEmi_13", "indIEToma_1406", "incluirveic", "placa_334", "tpVeic_339", "incluirmoto",
                     "xNome_354", "CPF_355", "incluirseg", "respSeg_299", "xSeg_300", "nApol_301", "nAver_302", "vCarga_675",
                     "incluirvalePed", "CNPJForn_1002", "nCompra_1003", "CNPJPg_1004", "incluirObsCont"},
         {"versao_2=2.00", "forpag_9=1", "dhEmi_13=2026-11-10T10:00:00", "incluirseg", "respSeg_299=4",
          "xSeg_300=SEGURADORA EXEMPLO", "nApol_301=AP123", "nAver_302=AV9", "incluirvalePed",
          "CNPJForn_1002=04567890000120", "nCompra_1003=C77", "CNPJPg_1004=12345678000195", "incluirveic",
          "placa_334=ABC1D23", "tpVeic_339=1", "incluirmoto", "xNome_354=JOSE DA SILVA", "CPF_355=11122233344"}},
        {"five vehicles before 3.00: the first four, traction first",
         {"UPDATE talvo_fis.cte SET versao_modal = '2.00' WHERE id_cte = 8601",
          "INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (2, 8601, 'REB0002', 'SP', '03')",
          "INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (3, 8601, 'TRA0003', 'SP', '00')",
          "INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (4, 8601, 'REB0004', 'SP', '03')",
          "INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (5, 8601, 'TRA0005', 'SP', '00')"},
         QStringList{"placa_334"},
         {"placa_334=ABC1D23", "placa_334=TRA0003", "placa_334=REB0002", "placa_334=REB0004"}},
        {"five vehicles in 4.00: four plate observations",
         {"INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (2, 8601, 'REB0002', 'SP', '03')",
          "INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (3, 8601, 'TRA0003', 'SP', '00')",
          "INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (4, 8601, 'REB0004', 'SP', '03')",
          "INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (5, 8601, 'TRA0005', 'SP', '00')"},
         QStringList{"xTexto_90", "incluirveic"},
         {"xTexto_90=ABC1D23", "xTexto_90=REB0002", "xTexto_90=TRA0003", "xTexto_90=REB0004", "xTexto_90=JOSE DA SILVA"},
         true},
        {"one issuer found by the CNPJ of two previous keys is written once",
         {"UPDATE talvo_fis.cte SET tipo_servico = 1 WHERE id_cte = 8601",
          "INSERT INTO talvo_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) VALUES (1, 8601, '" + K2 + "')",
          "INSERT INTO talvo_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) VALUES (2, 8601, '" + K1 + "')",
          "INSERT INTO talvo_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) VALUES (3, 8690, '" + K1 + "')"},
         QStringList{"incluiremiDocAnt", "CNPJ_284", "IE_286", "UF_287", "xNome_288", "incluiridDocAntEle", "chCTe_1410",
                     "salvaremiDocAnt"},
         {"incluiremiDocAnt", "CNPJ_284=34567890000130", "IE_286=333444555666", "UF_287=SP", "xNome_288=DEPOSITO CENTRAL",
          "incluiridDocAntEle", "chCTe_1410=" + K1, "incluiridDocAntEle", "chCTe_1410=" + K2, "salvaremiDocAnt"},
         true},
        {"the issuer named by the trip order's role",
         {"UPDATE talvo_fis.cte SET tipo_servico = 1, id_cte_viagem_pedido = 70, emissor_doc_anterior_papel = 3 WHERE id_cte = 8601",
          "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte_viagem_pedido, emissor_doc_anterior_papel) VALUES (9, 1, 70, 0)",
          "INSERT INTO talvo_fis.viagem_pedido_docanterior (id_viagem_pedido_docanterior, id_cte_viagem_pedido, chave_acesso) VALUES (1, 70, '" + K1 + "')",
          "INSERT INTO talvo_fis.cte_docanterior (id_cte_docanterior, id_cte, chave_acesso) VALUES (1, 8601, '" + K2 + "')"},
         QStringList{"CNPJ_284", "xNome_288", "chCTe_1410"},
         {"CNPJ_284=23456789000195", "xNome_288=FRIGORIFICO EXEMPLO LTDA", "chCTe_1410=" + K1},
         true},
        {"homologation before 4.00 names every party so",
         {"UPDATE talvo_nfe.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 1",
          "UPDATE talvo_fis.cte SET versao_modal = '3.00', expedidor_id_entidade = 3 WHERE id_cte = 8601"},
         QStringList{"tpAmb_17", "xNome_97", "xNome_115", "xNome_168", "xNome_185", "xNome_202"},
         {"tpAmb_17=2", "xNome_97=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
          "xNome_115=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
          "xNome_168=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL",
          "xNome_202=CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"}},
        {"homologation in 4.00 sends the sender's name",
         {"UPDATE talvo_nfe.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 1",
          "UPDATE talvo_fis.cte SET expedidor_id_entidade = 3, remetente_razao_social = 'FRIGORIFICO EXEMPLO' WHERE id_cte = 8601"},
         QStringList{"tpAmb_17", "xNome_97", "xNome_115", "xNome_168", "xNome_185", "xNome_202"},
         {"tpAmb_17=2", "xNome_97=FRIGORIFICO EXEMPLO", "xNome_115=FRIGORIFICO EXEMPLO", "xNome_168=FRIGORIFICO EXEMPLO",
          "xNome_202=FRIGORIFICO EXEMPLO"},
         true},
        {"the technical responsible's hash over the CT-e's key",
         {"UPDATE talvo_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 1"},
         QStringList{"idCSRT_475", "hashCSRT_476"},
         {"idCSRT_475=001", "hashCSRT_476=e64HoHstttX2mTh/lfVODsh+Tco="},
         true},
    };
    for (const CasoTX2& c : casos) {
        SetUp();
        for (const QString& sql : c.ajustes)
            executa(sql);
        const TCTe te = gerar();
        QStringList linhas;
        for (const QString& l : te.CTe)
            for (const QString& p : c.prefixos)
                if (l == p || l.startsWith(p + u'='))
                    linhas << l;
        EXPECT_EQ(txt(linhas), txt(c.esperado)) << c.nome;
        if (c.valida400)
            EXPECT_EQ(txt(falhaEsquema(te.CTe)), "") << c.nome;
    }
}

TEST_F(CTeTX2, ACTeWithoutKeyIsRefused)
{
    executa(QStringLiteral("UPDATE talvo_fis.cte SET chave_acesso = '  ' WHERE id_cte = 8601"));
    try {
        gerar();
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
}

TEST_F(CTeTX2, ATakerWithoutBillingAddressGetsAnEmptyLineAndThreeRedOnes)
{
    executa(QStringLiteral("DELETE FROM talvo_ven.entidade_email WHERE tipo_mail = 'FA'"));
    const TCTe te = gerar();
    EXPECT_EQ(txt(te.CTe.last()), "emaildestinatario=");
    EXPECT_EQ(txt(log), txt(QStringList{QStringLiteral("R:Email não enviado ao Tomador"),
                                        QStringLiteral("R:Informe o email do tipo Faturamento no cadastro de Entidade - Aba \"Email\""),
                                        QStringLiteral("R:Tomador: 6 - JOAO PAGADOR")}));
}

TEST(CTeUF, ACodeCountsOnlyOnABoundary)
{
    const std::pair<const char*, bool> casos[] = {{"SP", true}, {"sp", true}, {"RO", true}, {"", true},
                                                  {"PM", false}, {"XX", false}, {"GO", true}, {"OT", false}};
    for (const auto& [uf, valida] : casos)
        EXPECT_EQ(UFValida(QString::fromLatin1(uf)), valida) << uf;
}

TEST_F(CTeTX2, DataChecksReportEachFaultInRed)
{
    const QString base = QStringLiteral("R:ERRO TAG CTe 456.O campo Base de Cálculo ICMS deverá ser preenchido."),
                  aliquota = QStringLiteral("R:ERRO TAG CTe 456.O campo Alíquota ICMS deverá ser preenchido."),
                  valor = QStringLiteral("R:ERRO TAG CTe 456.O campo Valor Imposto ICMS deverá ser preenchido.");
    struct Caso {
        const char* nome;
        QStringList ajustes;
        bool passa;
        QStringList linhas;
    };
    const QList<Caso> casos{
        {"a sound CT-e", {}, true, {}},
        {"capacity of six characters passes",
         {"UPDATE talvo_fis.cte_veiculo SET capacidade_kg = 999999 WHERE id_cte_veiculo = 1"}, true, {}},
        {"capacity of seven characters fails",
         {"UPDATE talvo_fis.cte_veiculo SET capacidade_kg = 1000000 WHERE id_cte_veiculo = 1"},
         false,
         {"R:", "R:ERRO TAG CTe 456.O campo Capacidade (KG) do Veículo ABC1D23 ultrapassou 6 caracteres."}},
        {"a lower-case plate state passes", {"UPDATE talvo_fis.cte_veiculo SET uf = 'rj' WHERE id_cte_veiculo = 1"}, true, {}},
        {"a plate state off the list fails, an empty owner state passes",
         {"UPDATE talvo_fis.cte_veiculo SET uf = 'PM', tipo_propriedade_veiculo = 'T' WHERE id_cte_veiculo = 1"},
         false,
         {"R:", "R:ERRO TAG CTe 456.O campo UF Placa do Veículo ABC1D23 está incorreto."}},
        {"an owner state off the list fails",
         {"UPDATE talvo_fis.cte_veiculo SET tipo_propriedade_veiculo = 'T', proprietario_uf = 'ZZ' WHERE id_cte_veiculo = 1"},
         false,
         {"R:", "R:ERRO TAG CTe 456.O campo UF do Proprietário do Veículo ABC1D23 está incorreto."}},
        {"ICMS 00 without base, rate and value",
         {"UPDATE talvo_fis.cte SET icms_base_calculo = NULL, icms_aliquota = NULL, icms_valor = NULL WHERE id_cte = 8601"},
         false,
         {"R:", base, aliquota, valor}},
        {"ICMS 20 with a reduction of 0.00",
         {"UPDATE talvo_fis.cte SET icms_situacao = '20', icms_aliquota_reducao = 0 WHERE id_cte = 8601"},
         false,
         {"R:", "R:ERRO TAG CTe 456.O campo Alíquota Redução ICMS deverá ser preenchido."}},
        {"ICMS 60 without its value",
         {"UPDATE talvo_fis.cte SET icms_situacao = '60', icms_valor = NULL WHERE id_cte = 8601"}, false, {"R:", valor}},
        {"ICMS 60 without its rate",
         {"UPDATE talvo_fis.cte SET icms_situacao = '60', icms_aliquota = NULL WHERE id_cte = 8601"}, false, {"R:", aliquota}},
        {"no vehicle: a black warning, and it passes",
         {"DELETE FROM talvo_fis.cte_veiculo"}, true, {"K:ERRO CTE: 456. É necessário informar um veículo."}},
    };
    for (const Caso& c : casos) {
        SetUp();
        log.clear();
        for (const QString& sql : c.ajustes)
            executa(sql);
        EXPECT_EQ(tx2.validaDadosCTe(QStringLiteral("456"), 8601), c.passa) << c.nome;
        EXPECT_EQ(txt(log), txt(c.linhas)) << c.nome;
    }
}

// The window's send of the "4.00" layout over the text and checks above: the manager converts
// and checks each CT-e, authorises a sound one with the XML it validated, and refuses one its
// schema rejects.
TEST_F(CTeTX2, TheManagerChecksEachSentCTeAgainstTheSchemas)
{
    test::FakeEdocManager fake;
    ManagerEdoc manager;
    ParametrosManager p;
    p.edoc_usuario = QStringLiteral("u");
    p.edoc_host = QStringLiteral("127.0.0.1");
    p.edoc_porta = QString::number(fake.porta());
    p.edoc_grupo = QStringLiteral("g");
    p.edoc_senha = QStringLiteral("s");
    p.edoc_delimitador = QStringLiteral("|");
    p.cnpj = QStringLiteral("12345678000195");
    manager.configurar(p);
    BancoCTeOracle banco(db.get());
    FluxoCTe fluxo(manager, banco);
    fluxo.exibirLog = [this](const QString& t, const QColor&) { log << t; };
    fluxo.forma = formaEmissaoCTe(0);
    fluxo.versaoLayout = QStringLiteral("4.00");
    fluxo.validarTagsCTe = [this](const QString& n, double id) { return tx2.validaDadosCTe(n, int(id)); };
    fluxo.gerarTX2CTe = [this](double id) {
        TCTe te;
        te.id_cte = int(id);
        tx2.gerarTX2CTe(te);
        return te.CTe;
    };
    // 8603: the same CT-e with an RNTRC the road modal's schema refuses
    executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, serie, data_emissao, chave_acesso, tipo_cte, tipo_servico, forma_emissao, cfop, cfop_descricao, inicio_id_cidade, fim_id_cidade, tomador_papel, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, valor_prestacao_servico_total, icms_situacao, icms_base_calculo, icms_aliquota, icms_valor, valor_total_carga, produto_predominante, rntrc, situacao) "
                           "SELECT 8603, codigo_empresa, versao_modal, 457, serie, data_emissao, '35261112345678000195570010000004571876543221', tipo_cte, tipo_servico, forma_emissao, cfop, cfop_descricao, inicio_id_cidade, fim_id_cidade, 0, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, valor_prestacao_servico_total, icms_situacao, icms_base_calculo, icms_aliquota, icms_valor, valor_total_carga, produto_predominante, 'RNTRC', 'D' FROM talvo_fis.cte WHERE id_cte = 8601"));
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, quantidade) VALUES (2, 8603, '01', 10)"));
    executa(QStringLiteral("INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf) VALUES (9, 8603, 'XYZ9A87', 'SP')"));
    const QString k3 = QStringLiteral("35261112345678000195570010000004571876543221");
    fluxo.transmitirCTe({{8601, QStringLiteral("456"), QStringLiteral("1"), QStringLiteral("D"), Chave},
                         {8603, QStringLiteral("457"), QStringLiteral("1"), QStringLiteral("D"), k3}});

    ASSERT_EQ(fake.enviosCTe().size(), 2);
    EXPECT_TRUE(fake.enviosCTe()[0].startsWith(QStringLiteral("Formato=tx2\r\nincluirCTe\r\nversao_2=4.00\r\n")));
    const test::DocumentoManager sound = fake.documento(Chave), refused = fake.documento(k3);
    EXPECT_EQ(txt(sound.situacao), "AUTORIZADA");
    EXPECT_EQ(txt(refused.situacao + u'|' + refused.cstat), "REJEITADA|225");
    EXPECT_TRUE(refused.falhaEsquema.contains(QStringLiteral("cteModalRodoviario_v4.00.xsd"))) << txt(refused.falhaEsquema);
    db::Query q;
    q.SetDatabase(db.get());
    q.SQL().setLines({QStringLiteral("SELECT situacao, arquivo_cte FROM talvo_fis.cte WHERE id_cte IN (8601, 8603) ORDER BY id_cte")});
    q.Open();
    EXPECT_EQ(txt(q.Fields()[0]->AsString()), "A");
    EXPECT_EQ(txt(q.Fields()[1]->AsString()), txt(sound.xml));
    q.Next();
    EXPECT_NE(txt(q.Fields()[0]->AsString()), "A");
}

// The demo's CT-e: every one writes its text; the 4.00 ones pass the manager's checks.
TEST(CTeTX2Demo, TheDemoCTeWriteTextsTheSchemasAccept)
{
    database::registerPackages();
    plsql::install();
    const QString arquivo = QString::fromStdString(test::tempDir()) + QStringLiteral("/cte_tx2_demo.db");
    QFile::remove(arquivo);
    db::Database db;
    db.SetDatabaseName(QStringLiteral("Data_Base_Demo"));
    db.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
    db.Open();
    database::applySchema(db.connection());
    database::applyDemoData(db.connection());
    TX2CTe tx2(&db);
    QStringList log;
    tx2.exibirLog = [&](const QString& t, const QColor&) { log << t; };
    for (int id : {8600, 8601, 8602, 8603}) {
        TCTe te;
        te.id_cte = id;
        tx2.gerarTX2CTe(te);
        ASSERT_FALSE(te.CTe.isEmpty()) << id;
        if (id == 8602) {
            EXPECT_TRUE(te.CTe.contains(QStringLiteral("versao_2=3.00"))) << id;
            continue;
        }
        try {
            const test::CTeRecebido r = test::FakeEdocManager::receberCTe(QStringLiteral("Formato=tx2\r\n") + te.CTe.join(QStringLiteral("\r\n")));
            EXPECT_EQ(txt(r.falhaEsquema), "") << id;
            EXPECT_EQ(txt(r.chave), txt(te.chave_acesso)) << id;
        } catch (const fiscalkit::KitError& e) {
            ADD_FAILURE() << id << ": " << txt(e.text());
        }
    }
    EXPECT_TRUE(tx2.validaDadosCTe(QStringLiteral("8600"), 8600)) << txt(log);
}
