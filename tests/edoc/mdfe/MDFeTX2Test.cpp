// The MDF-e as TX2 from the manifest tables: the groups and their order, the rules that
// leave fields out, the technical-note switches, the key check and the copy kept on the
// manifest; the full manifest converts with the kit into an MDF-e 3.00 the schema accepts.

#include "tests/edoc/AuthorityFixture.h"
#include "tests/edoc/mdfe/BancoMDFe.h"

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocTX2.h"
#include "edoc/U_eDocManager.h"
#include "edoc/native/U_eDoc_Nativo_MDFeTX2.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/Signer.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

using namespace talvo;
using namespace talvo::edoc;

namespace {

const QString Chave = QStringLiteral("35240512345678000195580010000007891000089004");

class MDFeTX2 : public talvo::test::BancoMDFe {
protected:
    void SetUp() override
    {
        // The session's time zone is the machine's: Brasília time, as the authority stamps.
        abrirBanco(QStringLiteral("mdfe_tx2"));
        const QString veiculos =
            QStringLiteral("rntrc, veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidadekg, veiculo1_capacidadem3, "
                           "veiculo1_outro_proprietario, veiculo1_proprietario_tipo, veiculo1_proprietario_cpf_cnpj, "
                           "veiculo1_proprietario_rntc, veiculo1_proprietario_nome, veiculo1_proprietario_ie, veiculo1_proprietario_uf, "
                           "veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, "
                           "veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidadekg, veiculo2_capacidadem3, "
                           "veiculo2_tipo_carroceria, veiculo2_uf, veiculo3_placa, "
                           "veiculo4_codigo, veiculo4_placa, veiculo4_tara, veiculo4_capacidadekg, veiculo4_capacidadem3, "
                           "veiculo4_outro_proprietario, veiculo4_proprietario_tipo, veiculo4_proprietario_cpf_cnpj, "
                           "veiculo4_proprietario_rntc, veiculo4_proprietario_nome, veiculo4_proprietario_ie, veiculo4_proprietario_uf, "
                           "veiculo4_tipo_carroceria, veiculo4_uf");
        const QString valores =
            QStringLiteral("'1234567', '101', 'ABC1D23', 9000, 25000, 80, 1, 'J', '11222333000181', '7654321', "
                           "'TRANSPORTES RAPIDO LTDA', '123456789', 'PR', '03', '02', 'SP', "
                           "'202', 'XYZ9K87', 7000, 30000, 90, '02', 'SP', 'SEM1C00', "
                           "'404', 'QWE4R56', 6500, 28000, 85, 1, 'F', '12345678909', '1111', 'JOAO PROPRIETARIO', 'ISENTO', 'MG', "
                           "'03', 'MG'");
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, cnpj_resp_tecnico, contato_resp_tecnico, "
                                "email_resp_tecnico, fone_resp_tecnico, id_csrt_resp_tecnico, codigo_csrt_resp_tecnico, "
                                "envia_hash_resp_tecnico) VALUES (1, '99888777000100', 'SUPORTE TALVO', 'suporte@talvo.example', "
                                "'1140045000', '01', 'CSRT-DA-EMPRESA', 0)"),
                 QStringLiteral("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (8900, '0201.30.00')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe, modelo_codigo_documento, "
                                "serie, forma_emissao, chave_acesso, chave_acesso_digito, tipo_emitente, tipo_transportador, "
                                "emitente_uf_codigo_ibge, tipo_ambiente, modalidade_transporte, processo_emissao, "
                                "processo_emissao_versao, uf_carregamento_inicial, uf_descarregamento_final, data_emissao, "
                                "emitente_cnpj, emitente_inscricao_estadual, emitente_razao_social, emitente_nome_fantasia, "
                                "emitente_endereco, emitente_endereco_numero, emitente_bairro, emitente_municipio_codigo, "
                                "emitente_municipio_nome, emitente_cep, emitente_uf, emitente_fone, quantidade_cte, quantidade_ct, "
                                "quantidade_nfe, quantidade_nf, total_valor_mercadoria_transp, total_unidade_medida_carga, "
                                "total_peso_bruto_carga, informacao_complementar, tipo_carga, produto_predominante, "
                                "id_classificacao_fiscal, cep_inicial, cep_final, ")
                     + veiculos
                     + QStringLiteral(") VALUES (8900, 1, 789, 'D', '58', '1', 1, '") + Chave
                     + QStringLiteral("', 4, 2, 'XYZ', 35, 2, 1, 0, '3.00', 'SP', 'RJ', "
                                      "TO_DATE('2024-05-10 11:00:00', 'YYYY-MM-DD HH24:MI:SS'), '12345678000195', '111222333444', "
                                      "'FRIGORIFICO EXEMPLO LTDA', 'FRIGOEX', 'RODOVIA SP 310', 'KM 5', 'DISTRITO INDUSTRIAL', 3550308, "
                                      "'SAO PAULO', '01001-000', 'SP', '1133334444', 1, 0, 2, 1, 1500, '01', 1234.5, "
                                      "'ENTREGA AGENDADA', 3, 'CARNE BOVINA RESFRIADA', 8900, '01001-000', '20040-002', ")
                     + valores + QStringLiteral(")"),
                 // A second manifest with few parts; its rows must not show up in the first one's text.
                 QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, modelo_codigo_documento, serie, "
                                "forma_emissao, chave_acesso, chave_acesso_digito, tipo_emitente, emitente_uf_codigo_ibge, tipo_ambiente, "
                                "modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial, "
                                "uf_descarregamento_final, data_emissao, emitente_cnpj, emitente_razao_social, quantidade_cte, "
                                "quantidade_nfe, total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga) "
                                "VALUES (8901, 1, 790, NULL, '1', 1, '35240512345678000195580010000007901000089013', 1, 2, 35, 2, 1, 0, "
                                "'3.00', 'SP', 'SP', TO_DATE('2024-05-11 08:30:00', 'YYYY-MM-DD HH24:MI:SS'), '12345678000195', "
                                "'FRIGORIFICO EXEMPLO LTDA', 0, 0, 0.5, '01', 0)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, chave_acesso) VALUES (8902, 1, 791, '   ')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) "
                                "VALUES (8900, 8900, 3550308, 'SAO PAULO')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) "
                                "VALUES (8901, 8900, 3550308, 'SAO PAULO')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) "
                                "VALUES (8902, 8901, 3509502, 'CAMPINAS')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (8902, 8900, 'MG')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (8901, 8900, 'PR')"),
                 QStringLiteral("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (8900, 'RIO DE JANEIRO', 'RJ', 3304557)"),
                 QStringLiteral("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (8901, 'NITEROI', 'RJ', 3303302)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, chave_acesso) VALUES (8900, '35240512345678000195570010000004561876543338')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte, chave_acesso) "
                                "VALUES (8900, 8900, 1, 8900, 8900, '35240512345678000195570010000009999999999992')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) "
                                "VALUES (8901, 8900, 3, 8900, '35240512345678000195550010000012341876543213')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, "
                                "emitente_cnpj, numero_documento, serie, data_emissao, valor_total_carga, emitente_pin_suframa) "
                                "VALUES (8902, 8900, 4, 8900, '44555666000181', 321, '2', TO_DATE('2024-05-09', 'YYYY-MM-DD'), 250.4, NULL)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) "
                                "VALUES (8903, 8900, 3, 8901, '35240512345678000195550010000012351876543210')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) "
                                "VALUES (8904, 8901, 3, 8900, '35240512345678000195550010000099991876543212')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (8900, 8900, 'LACRE-77')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (8900, 8900, 'JOSE DA SILVA', '12345678909')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (8901, 8901, 'OUTRO MOTORISTA', '98765432100')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj_contratante, nome_contratante, "
                                "numero_contrato, valor_global_contrato) VALUES (8900, 8900, '55666777000181', 'CONTRATANTE SA', 'CT-9', 5000)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, "
                                "cnpj_seguradora, numero_apolice) VALUES (8900, 8900, 4, '12345678000195', 'SEGURADORA EXEMPLO SA', "
                                "'33444555000181', 'APOLICE-2024-001')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora, "
                                "cnpj_seguradora, numero_apolice) VALUES (8901, 8900, 5, '55666777000181', 'OUTRA SEGURADORA', "
                                "'22333444000181', 'APOLICE-2')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES (8901, 8900, 'AVERB0002')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES (8900, 8900, 'AVERB0001')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES (8902, 8900, '   ')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj) VALUES (8900, 'TRANSPORTES RAPIDO LTDA', 'J', '11222333000181')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato, "
                                "transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, digito_agencia, valor_adiantamento, "
                                "permite_antecipar_adiantamento, antecipacao_parcela) "
                                "VALUES (8900, 8900, 8900, 1200, 1, 1, NULL, '1', '1234', '5', 200, 1, NULL)"),
                 QStringLiteral("INSERT INTO talvo_fis.tipo_componente_frete (codigo, descricao) VALUES (1, 'Vale Pedagio')"),
                 QStringLiteral("INSERT INTO talvo_fis.tipo_componente_frete (codigo, descricao) VALUES (99, 'Outros')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, "
                                "tipo_componente, valor_componente) VALUES (8900, 8900, 1, 1000)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, "
                                "tipo_componente, valor_componente) VALUES (8901, 8900, 99, 200)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor_contrato) "
                                "VALUES (8900, 8900, TO_DATE('2024-07-10', 'YYYY-MM-DD'), 500)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor_contrato) "
                                "VALUES (8901, 8900, TO_DATE('2024-06-10', 'YYYY-MM-DD'), 500)"),
             })
            executar(sql);
    }

    QStringList montar(int id, double lote = 15)
    {
        MontadorTX2MDFe montador(db.get(), QStringLiteral("Homologação"));
        TMDFe mdfe;
        mdfe.id_mdfe = id;
        montador.montarTX2MDFe(mdfe, lote);
        chave = mdfe.chave_acesso;
        return mdfe.MDFe;
    }

    static QStringList golden(const QString& nome)
    {
        QFile f(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString chave;
};

TEST_F(MDFeTX2, AManifestWithEveryGroupInTheLayoutsOrder)
{
    // Notes not registered: none of their fields.
    EXPECT_EQ(montar(8900).join(u'\n'), golden(QStringLiteral("mdfe_tx2_8900.txt")).join(u'\n'));
    EXPECT_EQ(chave, Chave);
    // The text is kept on the manifest, without a batch line of its own.
    EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM TALVO_FIS.MDFE WHERE ID_MDFE = 8900")),
              golden(QStringLiteral("mdfe_tx2_8900.txt")).join(QStringLiteral("\r\n")));
}

// A manifest with few parts: the groups without rows are absent; the road modal always has its row.
TEST_F(MDFeTX2, AManifestWithFewPartsHasOnlyTheirGroups)
{
    EXPECT_EQ(montar(8901, 7).join(u'\n'), golden(QStringLiteral("mdfe_tx2_8901.txt")).join(u'\n'));
}

TEST_F(MDFeTX2, AnEmptyKeyStopsTheManifestAndKeepsNoText)
{
    for (int id : {8902, 8949}) {
        SCOPED_TRACE(id);
        try {
            montar(id);
            ADD_FAILURE() << "no error";
        } catch (const ErroManager& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
        }
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT NVL(TO_CHAR(ARQUIVO_TX2), 'nada') FROM TALVO_FIS.MDFE WHERE ID_MDFE = 8902")), QStringLiteral("nada"));
}

TEST_F(MDFeTX2, ACiotOrATollVoucherLeavesTheContractorsOut)
{
    auto temContratante = [&] { return montar(8900).contains(QStringLiteral("INCLUIRINFCONTRATANTE")); };
    EXPECT_TRUE(temContratante());
    // A CIOT without its responsible CNPJ is not written and does not count.
    executar(QStringLiteral("INSERT INTO talvo_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot) VALUES (8900, 8900, '123')"));
    EXPECT_TRUE(temContratante());
    EXPECT_FALSE(montar(8900).contains(QStringLiteral("INCLUIRINFCIOT")));
    executar(QStringLiteral("UPDATE talvo_fis.mdfe_ciot SET cnpj_responsavel_ciot = '11222333000181' WHERE id_mdfe_ciot = 8900"));
    const QStringList comCiot = montar(8900);
    EXPECT_FALSE(comCiot.contains(QStringLiteral("INCLUIRINFCONTRATANTE")));
    const int ciot = comCiot.indexOf(QStringLiteral("INCLUIRINFCIOT"));
    ASSERT_GT(ciot, 0);
    EXPECT_EQ(comCiot.mid(ciot, 4), (QStringList{QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("CIOT_RODO_3=000000000123"),
                                                 QStringLiteral("CNPJ_RODO_161=11222333000181"), QStringLiteral("SALVARINFCIOT")}));
    executar(QStringLiteral("DELETE FROM talvo_fis.mdfe_ciot"));
    executar(QStringLiteral("INSERT INTO talvo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, vale_pedagio_fornecedor_cnpj, "
                            "vale_pedagio_responsavel_cnpj, vale_pedagio_num_comprovante, valor, tipo, combinacao_veicular) "
                            "VALUES (8900, 8900, '10111222000135', '12345678000195', 'VP-1', 35.5, '01', 4)"));
    EXPECT_FALSE(temContratante());
}

// Each switch between its fields off (no row, exactly 01/01/2021, a future date) and on.
TEST_F(MDFeTX2, TechnicalNotesSwitchTheirFields)
{
    executar(QStringLiteral("INSERT INTO talvo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, vale_pedagio_fornecedor_cnpj, "
                            "vale_pedagio_responsavel_cnpj, vale_pedagio_num_comprovante, valor, tipo, combinacao_veicular) "
                            "VALUES (8900, 8900, '10111222000135', '12345678000195', 'VP-1', 35.5, '01', 4)"));
    executar(QStringLiteral("UPDATE talvo_fis.mdfe_pagamento_frete SET chave_pix = 'pix@rapido.example' WHERE id_mdfe_pagamento_frete = 8900"));
    const QString off1 = QStringLiteral("TO_DATE('2021-01-01', 'YYYY-MM-DD')");
    const QString passada = QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')");
    const QString futura = QStringLiteral("TRUNC(SYSDATE) + 400");
    const QStringList nt2021001 = {QStringLiteral("CATEGCOMBVEIC_RODO_213=04"), QStringLiteral("TPVALEPED_RODO_212=01"),
                                   QStringLiteral("INDALTODESEMP_214=1"), QStringLiteral("PIX_215=pix@rapido.example")};
    const QStringList semPix = {QStringLiteral("CODBANCO_191=001"), QStringLiteral("CODAGENCIA_192=12345")};
    const QStringList nt2021002 = {QStringLiteral("VADIANT_216=200.00")};
    const QStringList nt2022001 = {QStringLiteral("NROCONTRATO_219=CT-9"), QStringLiteral("VCONTRATOGLOBAL_220=5000.00"),
                                   QStringLiteral("INDANTECIPAADIANT_217=1"), QStringLiteral("TPANTECIP_218=0")};
    struct Case {
        const char* name;
        QString d1, d2, d3;
        bool on1, on2, on3;
    };
    const Case cases[] = {
        {"all exactly 01/01/2021", off1, off1, off1, false, false, false},
        {"2021.001 in force", passada, off1, futura, true, false, false},
        {"2021.002 in force", futura, passada, off1, false, true, false},
        {"2022.001 in force", off1, futura, passada, false, false, true},
        {"all in force, one from today", passada, QStringLiteral("TRUNC(SYSDATE)"), passada, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vigencias(c.d1, c.d2, c.d3);
        QStringList tx2 = montar(8900);
        // Contractors go out with a toll voucher; see their note's fields on their own.
        executar(QStringLiteral("DELETE FROM talvo_fis.mdfe_vale_pedagio"));
        tx2 += montar(8900);
        executar(QStringLiteral("INSERT INTO talvo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, vale_pedagio_fornecedor_cnpj, "
                                "vale_pedagio_responsavel_cnpj, vale_pedagio_num_comprovante, valor, tipo, combinacao_veicular) "
                                "VALUES (8900, 8900, '10111222000135', '12345678000195', 'VP-1', 35.5, '01', 4)"));
        for (const QString& f : nt2021001)
            EXPECT_EQ(tx2.contains(f), c.on1) << f.toStdString();
        for (const QString& f : semPix)
            EXPECT_EQ(tx2.contains(f), !c.on1) << f.toStdString();
        for (const QString& f : nt2021002)
            EXPECT_EQ(tx2.contains(f), c.on2) << f.toStdString();
        for (const QString& f : nt2022001)
            EXPECT_EQ(tx2.contains(f), c.on3) << f.toStdString();
    }
}

TEST_F(MDFeTX2, TheTechnicalResponsibleHashOfTheManifestsOwnKey)
{
    executar(QStringLiteral("UPDATE talvo_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 1"));
    const QStringList tx2 = montar(8900);
    EXPECT_TRUE(tx2.contains(QStringLiteral("IDCSRT_183=01")));
    EXPECT_TRUE(tx2.contains(QStringLiteral("HASHCSRT_184=") + hashCSRT(QStringLiteral("CSRT-DA-EMPRESA"), Chave)));
    // The same for the second manifest of a send: nothing of the first one's key.
    EXPECT_TRUE(montar(8901).contains(QStringLiteral("HASHCSRT_184=")
                                      + hashCSRT(QStringLiteral("CSRT-DA-EMPRESA"), QStringLiteral("35240512345678000195580010000007901000089013"))));
}

TEST_F(MDFeTX2, TheKitMakesAnMDFeTheSchemaAccepts)
{
    namespace kit = talvo::edoc::test;
    kit::freshStart();
    fiscalkit::KitMDFe componente;
    kit::configure(componente, kit::install().mdfeConfig);
    vigencias(QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')"), QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')"),
              QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')"));
    // Paper invoices and their count are not in the MDF-e 3.00 layout: the kit refuses them.
    executar(QStringLiteral("DELETE FROM talvo_fis.mdfe_documento WHERE modelo_tipo = 4"));
    executar(QStringLiteral("UPDATE talvo_fis.mdfe SET quantidade_nf = 0 WHERE id_mdfe = 8900"));
    {
        const int id = 8900;
        const QString tx2 = QStringLiteral("Formato=tx2\r\n") + montar(id).join(QStringLiteral("\r\n"));
        QString problema;
        try {
            const QString xml = componente.ConverterTx2ParaXml(tx2);
            fiscalkit::validateXml(componente.AssinarMDFe(xml).toStdString(),
                                   talvo::test::sourceDir() + "/platform/fiscalkit/schemas/mdfe/mdfe_v3.00.xsd");
        } catch (const fiscalkit::KitError& e) {
            problema = e.text();
        }
        EXPECT_EQ(problema, QString());
    }
}

} // namespace
