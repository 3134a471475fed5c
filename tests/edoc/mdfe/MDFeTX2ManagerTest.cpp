// The manager window's MDF-e document body: the manifest's TX2 from its tables with the
// technical-note switches and the responsible's hash, the copy kept on the row, the key
// check; the text converts with the kit into an MDF-e and a road modal the schemas accept.

#include "tests/edoc/AuthorityFixture.h"
#include "tests/edoc/mdfe/BancoMDFe.h"

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocMDFeTX2.h"
#include "edoc/U_eDocTX2.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/fiscalkit/KitError.h"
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

// The 44 digits repeat fields of manifest 13100: state 35, year and month 2405, CNPJ
// 12345678000195, model 58, series 001, number 000000131, emission form 1, code 00013100 and check
// digit 8. The row inserted in SetUp holds the same values in its own columns, so a change to the
// date, number or issuer there calls for a new key here, and a new key also changes the hash that
// the kit test expects.
const QString Chave = QStringLiteral("35240512345678000195580010000001311000131008");

// Each test starts from a database filled anew by SetUp with three manifests: 13100 has rows in
// every child table, 13101 has rows that differ in states, seals, driver and documents so that a
// missing filter on the manifest shows in the text, and 13102 has neither key nor child rows.
class MDFeTX2Manager : public talvo::test::BancoMDFe {
protected:
    // Opening the database comes first, since every later step runs SQL on it. The note dates are
    // set last and serve the tests that do not set their own.
    void SetUp() override
    {
        // The session's time zone is the machine's: Brasília time, as the authority stamps.
        abrirBanco(QStringLiteral("mdfe_tx2_manager"));
        // This list and the VALUES below are matched by position, so a new column needs its value
        // at the same place, and both full manifests then receive it. In the template %1 is this
        // list, %2 the id, %3 the number, %4 the key with its quotes already added by the caller,
        // and %5 the check digit as a bare number. Vehicle 4 is the contrast to vehicle 1: its
        // owner flag is 1 and its owner is a person with a CPF.
        const QString colunas =
            QStringLiteral("id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe, modelo_codigo_documento, serie, forma_emissao, "
                           "chave_acesso, chave_acesso_digito, tipo_emitente, emitente_uf_codigo_ibge, tipo_ambiente, "
                           "modalidade_transporte, processo_emissao, processo_emissao_versao, uf_carregamento_inicial, "
                           "uf_descarregamento_final, data_emissao, emitente_cnpj, emitente_inscricao_estadual, "
                           "emitente_razao_social, emitente_nome_fantasia, emitente_endereco, emitente_endereco_numero, "
                           "emitente_bairro, emitente_municipio_codigo, emitente_municipio_nome, emitente_cep, emitente_uf, "
                           "emitente_fone, quantidade_cte, quantidade_ct, quantidade_nfe, quantidade_nf, "
                           "total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga, "
                           "informacao_complementar, tipo_carga, produto_predominante, id_classificacao_fiscal, cep_inicial, "
                           "cep_final, rntrc, veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidadekg, "
                           "veiculo1_capacidadem3, veiculo1_outro_proprietario, veiculo1_proprietario_tipo, "
                           "veiculo1_proprietario_cpf_cnpj, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo1_uf, "
                           "veiculo2_codigo, veiculo2_placa, veiculo2_tara, veiculo2_capacidadekg, veiculo2_capacidadem3, "
                           "veiculo2_outro_proprietario, veiculo2_tipo_carroceria, veiculo2_uf, veiculo3_placa, veiculo3_tara, "
                           "veiculo4_codigo, veiculo4_placa, veiculo4_tara, veiculo4_capacidadekg, veiculo4_capacidadem3, "
                           "veiculo4_outro_proprietario, veiculo4_proprietario_tipo, veiculo4_proprietario_cpf_cnpj, "
                           "veiculo4_proprietario_rntc, veiculo4_proprietario_nome, veiculo4_proprietario_ie, "
                           "veiculo4_proprietario_uf, veiculo4_tipo_carroceria, veiculo4_uf");
        // Vehicle 1 has an owner of its own only on paper (the flag is 0); slot 3 a plate but no code.
        const QString manifesto =
            QStringLiteral("INSERT INTO talvo_fis.mdfe (%1) VALUES (%2, 1, %3, 'D', '58', '1', 1, %4, %5, 2, 35, 2, 1, 0, '3.00', "
                           "'SP', 'RJ', TO_DATE('2024-05-10 11:00:00', 'YYYY-MM-DD HH24:MI:SS'), '12345678000195', '111222333444', "
                           "'FRIGORIFICO EXEMPLO LTDA', 'FRIGOEX', 'RODOVIA SP 310', 'KM 5', 'DISTRITO INDUSTRIAL', 3550308, "
                           "'SAO PAULO', '01001-000', 'SP', '1133334444', 2, 0, 1, 0, 1500, '01', 1234.5, "
                           "'ENTREGA AGENDADA' || CHR(13) || CHR(10) || 'NA DOCA 3', 3, 'CARNE BOVINA RESFRIADA', 13100, "
                           "'01001-000', '20040-002', '1234567', '101', 'ABC1D23', 9000, 25000, 80, 0, 'J', '11222333000181', "
                           "'03', '02', 'SP', '202', 'XYZ9K87', 7000, 30000, 90, 0, '02', 'SP', 'SEM1C00', 5000, "
                           "'404', 'QWE4R56', 6500, 28000, 85, 1, 'F', '12345678909', '1111', 'JOAO PROPRIETARIO', 'ISENTO', "
                           "'MG', '03', 'MG')");
        // Insertion order is part of the data. Route states and seals go in with the higher id
        // first, and the instalments go in with July before June, so row order, id order and due
        // date order do not all give the same text. The amounts of payment 13100 agree with each
        // other: components 1000 + 200 make the contract value 1200, as do the advance of 200 and
        // two instalments of 500. The component of type 7 with value 50 stands outside that sum.
        // The counts on the manifest, two CT-e and one NF-e, match documents 13100 to 13102.
        for (const QString& sql : {
                 // The company's CSRT goes into the responsible's hash together with the access
                 // key, and envia_hash_resp_tecnico = 1 turns that hash on for the fixture's
                 // tests. Changing 'CSRT-DA-EMPRESA' invalidates the literal hash in the kit test.
                 QStringLiteral("INSERT INTO talvo_nfe.parametros (codigo_empresa, cnpj_resp_tecnico, contato_resp_tecnico, "
                                "email_resp_tecnico, fone_resp_tecnico, id_csrt_resp_tecnico, codigo_csrt_resp_tecnico, "
                                "envia_hash_resp_tecnico) VALUES (1, '99888777000100', 'SUPORTE TALVO', 'suporte@talvo.example', "
                                "'1140045000', '001', 'CSRT-DA-EMPRESA', 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (13100, '0201.30.00')"),
                 manifesto.arg(colunas, QStringLiteral("13100"), QStringLiteral("131"), QStringLiteral("'") + Chave + QStringLiteral("'"),
                               QStringLiteral("8")),
                 // Another manifest: none of its rows may show in the first one's text.
                 manifesto.arg(colunas, QStringLiteral("13101"), QStringLiteral("132"),
                               QStringLiteral("'35240512345678000195580010000001321000131013'"), QStringLiteral("3")),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe) VALUES (13102, 1, 133, 'D')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) "
                                "VALUES (13100, 13100, 3550308, 'SAO PAULO')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) "
                                "VALUES (13101, 13100, 3550308, 'SAO PAULO')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) "
                                "VALUES (13102, 13101, 3509502, 'CAMPINAS')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (13102, 13100, 'MG')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (13101, 13100, 'PR')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (13100, 13101, 'GO')"),
                 QStringLiteral("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (13100, 'RIO DE JANEIRO', 'RJ', 3304557)"),
                 QStringLiteral("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (13101, 'NITEROI', 'RJ', 3303302)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, chave_acesso) VALUES (13100, '35240512345678000195570010000004561876543338')"),
                 // The linked CT-e's key wins over the document's own.
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, id_cte, chave_acesso) "
                                "VALUES (13100, 13100, 1, 13100, 13100, '35240512345678000195570010000009999999999992')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) "
                                "VALUES (13101, 13100, 1, 13101, '35240512345678000195570010000004571876543335')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) "
                                "VALUES (13102, 13100, 3, 13100, '35240512345678000195550010000012341876543213')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, chave_acesso) "
                                "VALUES (13103, 13101, 3, 13101, '35240512345678000195550010000099991876543212')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (13101, 13100, 'LACRE-02')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (13100, 13100, 'LACRE-01')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (13102, 13101, 'LACRE-99')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (13100, 13100, 'JOSE DA SILVA', '12345678909')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES (13101, 13101, 'OUTRO MOTORISTA', '98765432100')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, vale_pedagio_fornecedor_cnpj, "
                                "vale_pedagio_responsavel_cnpj, vale_pedagio_num_comprovante, valor, tipo, combinacao_veicular) "
                                "VALUES (13100, 13100, '10111222000135', '12345678000195', '7001', 35.5, '01', 4)"),
                 // A contractor is left out: the manifest has a toll voucher.
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj_contratante, nome_contratante) "
                                "VALUES (13100, 13100, '55666777000181', 'CONTRATANTE SA')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj) VALUES (13100, 'TRANSPORTES RAPIDO LTDA', 'J', '11222333000181')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato, "
                                "transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, digito_agencia, valor_adiantamento, "
                                "permite_antecipar_adiantamento, antecipacao_parcela) "
                                "VALUES (13100, 13100, 13100, 1200, 1, 1, 'pix@rapido.example', '1', '1234', '5', 200, 1, NULL)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato, "
                                "tipo_pagamento) VALUES (13101, 13101, 13100, 300, 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.tipo_componente_frete (codigo, descricao) VALUES (1, 'Vale Pedagio')"),
                 QStringLiteral("INSERT INTO talvo_fis.tipo_componente_frete (codigo, descricao) VALUES (99, 'Outros')"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, "
                                "tipo_componente, valor_componente) VALUES (13100, 13100, 1, 1000)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, "
                                "tipo_componente, valor_componente) VALUES (13101, 13100, 99, 200)"),
                 // A type the component view does not know, and another manifest's component.
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, "
                                "tipo_componente, valor_componente) VALUES (13102, 13100, 7, 50)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, "
                                "tipo_componente, valor_componente) VALUES (13103, 13101, 1, 300)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor_contrato) "
                                "VALUES (13100, 13100, TO_DATE('2024-07-10', 'YYYY-MM-DD'), 500)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor_contrato) "
                                "VALUES (13101, 13100, TO_DATE('2024-06-10', 'YYYY-MM-DD'), 500)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento, valor_contrato) "
                                "VALUES (13102, 13101, TO_DATE('2024-05-20', 'YYYY-MM-DD'), 300)"),
             })
            executar(sql);
        // The dates are passed as SQL expressions, not as values, which lets a test also give one
        // relative to SYSDATE. Here all three notes get a past date that counts as in force.
        const QString vigente = QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')");
        vigencias(vigente, vigente, vigente);
    }

    // Runs the generator for one manifest and returns the lines of its text. The access key goes
    // out through the member chave, because the TMDFe that holds it ends with this call. When the
    // generator throws, nothing is returned and chave keeps its former value.
    QStringList gerar(int id)
    {
        // Only the id is filled in; the key and the lines read below are put there by the
        // generator.
        TMDFe mdfe;
        mdfe.id_mdfe = id;
        edoc::gerarTX2MDFe(mdfe, 21, QStringLiteral("Homologação"), db.get());
        chave = mdfe.chave_acesso;
        return mdfe.MDFe;
    }

    // Reads an expected text as lines, ready to be joined with whatever separator a comparison
    // needs.
    static QStringList golden(const QString& nome)
    {
        // The path starts at the source tree, so the result does not depend on the directory the
        // tests run from. A file that cannot be opened is reported but does not stop the test: the
        // list comes back empty and the comparison with the generated text fails as well.
        QFile f(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/edoc/mdfe/golden/") + nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        // Skipping empty parts drops the piece after the final line break, so a golden file may
        // end with one. It drops blank lines inside the file too, so an expected blank line cannot
        // be written there. The split is on LF alone: files saved with CR LF would keep a CR at
        // the end of each line and no longer match.
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Key of the last manifest that gerar finished; empty until then.
    QString chave;
};

// Both technical-note states of 2021.001 against their hand-written texts; the text on the
// row is the same lines joined by CR LF.
TEST_F(MDFeTX2Manager, TheManifestsTextByTheNotesInForce)
{
    // One state of note 2021.001: the name shown on failure, the date as an SQL expression, and
    // the golden file that the text must equal.
    struct Caso {
        const char* nome;
        QString vigencia2021001;
        QString arquivo;
    };
    // A past date alone does not put the note in force: 01/03/2022 does, while 01/01/2021,
    // although earlier, gives the same text as a date still to come. The third case adds 30 days
    // to SYSDATE so that it stays in the future whenever the test runs.
    const Caso casos[] = {
        {"every note in force", QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')"), QStringLiteral("tx2_manager_13100.txt")},
        {"2021.001 from 01/01/2021: not in force", QStringLiteral("TO_DATE('2021-01-01', 'YYYY-MM-DD')"),
         QStringLiteral("tx2_manager_13100_sem_nt2021001.txt")},
        {"2021.001 in the future", QStringLiteral("TRUNC(SYSDATE) + 30"), QStringLiteral("tx2_manager_13100_sem_nt2021001.txt")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString vigente = QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')");
        // The dates must be set before the text is generated, since the generator picks the lines
        // by them. The other two notes stay in force in each case, so a difference between the
        // texts comes from 2021.001 alone.
        vigencias(c.vigencia2021001, vigente, vigente);
        // Joining both sides into one string compares content, order and number of lines in a
        // single check.
        EXPECT_EQ(gerar(13100).join(u'\n'), golden(c.arquivo).join(u'\n'));
        EXPECT_EQ(chave, Chave);
        // All passes write to the same row. The first and second cases expect different files, so
        // the second passes only if the generator replaced the stored text instead of keeping the
        // earlier one. The join also requires that no CR LF follows the last line.
        EXPECT_EQ(valor(QStringLiteral("SELECT ARQUIVO_TX2 FROM TALVO_FIS.MDFE WHERE ID_MDFE = 13100")),
                  golden(c.arquivo).join(QStringLiteral("\r\n")));
    }
}

// Manifest 13102 was inserted with just its id, company, number and status, so its key is null
// when the generator reads it.
TEST_F(MDFeTX2Manager, AManifestWithoutKeyGetsTheKeyErrorAndNoText)
{
    try {
        gerar(13102);
        // Reached only when gerar returns normally. The failure is not fatal, so the check of the
        // stored text below still runs.
        ADD_FAILURE() << "no error";
    } catch (const ErroManager& e) {
        // The message is compared whole, so any change to its wording in the generator has to be
        // repeated here.
        EXPECT_EQ(e.texto(), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    }
    // A null column comes back as 'nada', which tells "nothing stored" apart from a text. TO_CHAR
    // gives both arguments of NVL the same character type.
    EXPECT_EQ(valor(QStringLiteral("SELECT NVL(TO_CHAR(ARQUIVO_TX2), 'nada') FROM TALVO_FIS.MDFE WHERE ID_MDFE = 13102")),
              QStringLiteral("nada"));
}

// Storing the text on the row is allowed to fail without stopping the caller, so a caller of
// setarTX2MDFe cannot tell from the absence of an exception that the row was updated.
TEST_F(MDFeTX2Manager, AFailedStoreOfTheTextIsSwallowed)
{
    // The structure is filled by hand and the store is called directly: gerarTX2MDFe would need
    // the open database to read the manifest's tables before it got that far.
    TMDFe mdfe;
    mdfe.id_mdfe = 13100;
    mdfe.MDFe << QStringLiteral("incluirenviMDFe");
    // Closing the connection makes the update fail, while the pointer passed on still refers to a
    // living object.
    db->Close();
    EXPECT_NO_THROW(edoc::setarTX2MDFe(mdfe, db.get()));
}

// With the hash on and each state of 2021.001, the kit's conversion and signing check the
// MDF-e against mdfe_v3.00.xsd and its road modal against mdfeModalRodoviario_v3.00.xsd.
TEST_F(MDFeTX2Manager, TheKitMakesAnMDFeAndARoadModalTheSchemasAccept)
{
    namespace kit = talvo::edoc::test;
    kit::freshStart();
    fiscalkit::KitMDFe componente;
    kit::configure(componente, kit::install().mdfeConfig);
    // Set before the first conversion. A document that breaks a schema is then expected to come
    // back as a KitError, which the loop below turns into the text of the failure.
    componente.ValidarEsquemaAntesEnvio = true;
    const QString vigente = QStringLiteral("TO_DATE('2022-03-01', 'YYYY-MM-DD')");
    // Two dates are enough here, because a future date gives the same text as 01/01/2021, as the
    // golden comparison shows.
    for (const QString& nt1 : {vigente, QStringLiteral("TO_DATE('2021-01-01', 'YYYY-MM-DD')")}) {
        SCOPED_TRACE(nt1.toStdString());
        vigencias(nt1, vigente, vigente);
        // The kit's input begins with a format line that is added here, ahead of the generator's
        // lines. The lines are separated by CR LF, as in the copy on the row.
        const QString tx2 = QStringLiteral("Formato=tx2\r\n") + gerar(13100).join(QStringLiteral("\r\n"));
        // Both strings are declared outside the try so the checks after it can use them. If the
        // kit throws, problema holds its message and assinado stays empty, so the checks on the
        // XML fail too.
        QString problema;
        QString assinado;
        try {
            // The text is converted to XML first, and that XML is what gets signed.
            assinado = componente.AssinarMDFe(componente.ConverterTx2ParaXml(tx2));
        } catch (const fiscalkit::KitError& e) {
            problema = e.text();
        }
        // Comparing with an empty string, instead of testing a flag, prints the kit's own message
        // when it refuses the document.
        EXPECT_EQ(problema, QString());
        // The expected hash is a literal, so a mistake in the hashing code cannot hide by being
        // made on both sides. It depends on the company's CSRT and the key of 13100, not on the
        // note dates, and is therefore the same in both passes. Its 28 base64 characters hold the
        // 20 bytes of a SHA-1 digest.
        EXPECT_TRUE(assinado.contains(QStringLiteral("<hashCSRT>alrPnPDaO0LS9sGveT7c9j9bo04=</hashCSRT>"))) << assinado.toStdString();
        EXPECT_TRUE(assinado.contains(QStringLiteral("<rodo>")));
    }
}

// Every demo MDF-e of the manager-mode company, hash on, through the kit and both schemas.
TEST(MDFeTX2ManagerDemo, TheDemoManifestsConvertIntoMDFeTheSchemasAccept)
{
    // This test has no fixture and sets the time zone itself. In the POSIX form the sign is
    // reversed: the 3 after the name <-03> means three hours west of Greenwich, that is UTC-3. The
    // setting holds for the whole process, and tzset makes the C library read it.
    setenv("TZ", "<-03>3", 1);
    tzset();
    database::registerPackages();
    plsql::install();
    const QString caminho = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/mdfe_tx2_manager_demo.db");
    // Removes a database left by an earlier run, so that the demo data is created in a new file.
    // The result is ignored because the file is usually absent.
    QFile::remove(caminho);
    database::createDemoDatabase(caminho.toStdString());
    db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + caminho << QStringLiteral("USER NAME=VENDAS");
    banco.Open();
    {
        // The inner block ends the query before the manifests are generated, and well before the
        // connection it points to is destroyed.
        db::Query q;
        q.SetDatabase(&banco);
        // The demo company is given a responsible and a CSRT and has its hash switched on.
        // 'CSRT-DEMO' appears again in the hash check below, and the two must stay equal.
        q.SQL().setLines({QStringLiteral("UPDATE talvo_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = '001', "
                                         "codigo_csrt_resp_tecnico = 'CSRT-DEMO', cnpj_resp_tecnico = '99888777000100', "
                                         "contato_resp_tecnico = 'SUPORTE TALVO', email_resp_tecnico = 'suporte@talvo.example', "
                                         "fone_resp_tecnico = '1140045000' WHERE codigo_empresa = 1")});
        q.ExecSQL();
    }
    namespace kit = talvo::edoc::test;
    kit::freshStart();
    fiscalkit::KitMDFe componente;
    kit::configure(componente, kit::install().mdfeConfig);
    componente.ValidarEsquemaAntesEnvio = true;
    // Both ends are included, so five manifests pass through the same kit object. The trace
    // carries the id, and a refused manifest does not keep the following ones from being tried.
    for (int id = 13100; id <= 13104; ++id) {
        SCOPED_TRACE(id);
        // Declared outside the try because the Pix check reads its lines even after the kit has
        // refused the document. That check looks for a whole line equal to the Pix entry, not for
        // a part of one, and expects it for each id except 13101.
        TMDFe mdfe;
        mdfe.id_mdfe = id;
        QString problema;
        try {
            edoc::gerarTX2MDFe(mdfe, 1, QStringLiteral("Homologação"), &banco);
            const QString assinado = componente.AssinarMDFe(
                componente.ConverterTx2ParaXml(QStringLiteral("Formato=tx2\r\n") + mdfe.MDFe.join(QStringLiteral("\r\n"))));
            // Here the expected hash is computed for each manifest from the key the generator left
            // in mdfe, since the five keys differ. The check sits inside the try, so it is skipped
            // when conversion or signing throws and problema reports the cause instead.
            EXPECT_TRUE(assinado.contains(QStringLiteral("<hashCSRT>") + hashCSRT(QStringLiteral("CSRT-DEMO"), mdfe.chave_acesso)));
        } catch (const fiscalkit::KitError& e) {
            problema = e.text();
        }
        EXPECT_EQ(problema, QString());
        // Pix only where the payment has a key.
        EXPECT_EQ(mdfe.MDFe.contains(QStringLiteral("PIX_215=pix@rapido.example")), id != 13101);
    }
}

} // namespace
