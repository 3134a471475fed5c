// The conference DACTE shared by both document windows, over the CT-e fixture: what its
// statements read and leave out, the tariff line, the vehicles' order, and the pages at the
// places the layout fills.

#include "edoc/U_eDocConferencia.h"
#include "tests/edoc/CTeFixture.h"

#include "platform/report/Components.h"
#include "platform/report/Document.h"

#include <QDir>

namespace talvo::edoc::teste_cte {
namespace {

// Returns the first item of that name in page order, or null when the page has none. The pointer
// goes into p.items, so it lasts only as long as the page does. A name drawn once per list line
// yields its first line here; itens gives the others.
const report::PageItem* item(const report::Page& p, const QString& nome)
{
    for (const report::PageItem& i : p.items)
        if (i.name == nome)
            return &i;
    return nullptr;
}

// Collects every match in the order of p.items, which the page test relies on when it takes
// linhas[0] as the line above linhas[1]. No match gives an empty list rather than null.
QList<const report::PageItem*> itens(const report::Page& p, const QString& nome)
{
    QList<const report::PageItem*> r;
    for (const report::PageItem& i : p.items)
        if (i.name == nome)
            r << &i;
    return r;
}

// 8601 (normal, typing) with a paper note beside its NF-e, a trailer beside its tractor,
// cargo in several units and two insurance rows; 8603 another normal CT-e; 8602 hand-made.
// 8690 (another company's) is under no key.
class Conferencia : public CTeTX2 {
protected:
    // The base SetUp has to run first: the UPDATE needs vehicle 1 of the fixture, and the other
    // rows hang on its CT-e 8601. In clausula_in, key 5 feeds the reports with MANUAL = 0 and key
    // 25 the one with MANUAL = 1. 8690 goes under key 6, so its vehicle and cargo must not turn up
    // in either.
    void SetUp() override
    {
        CTeTX2::SetUp();
        for (const QString& sql : {
                 // A document with series and number but no key, so its line has to read "1/555"
                 // where the NF-e shows its key.
                 QStringLiteral("INSERT INTO talvo_fis.cte_documento (id_cte_documento, id_cte, modelo_documento, serie, numero) VALUES (3, 8601, 1, '1', '555')"),
                 QStringLiteral("UPDATE talvo_fis.cte_veiculo SET tipo_rodado = '03', proprietario_rntrc = '12345678' WHERE id_cte_veiculo = 1"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado, proprietario_rntrc) VALUES (2, 8601, 'XYZ9K87', 'MT', '00', '87654321')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (3, 8603, 'QWE4R56', 'PR', '01')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado) VALUES (4, 8690, 'ZZZ0Z00', 'RS', '02')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, quantidade) VALUES (2, 8601, '02', 2)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, quantidade) VALUES (3, 8601, '02', 0)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, quantidade) VALUES (4, 8601, '03', 10)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, quantidade) VALUES (5, 8601, NULL, 5)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, quantidade) VALUES (6, 8690, '02', 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, nome_seguradora, numero_apolice) VALUES (7, 8601, 'SEGURADORA SEGUNDA', '222')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, nome_seguradora, numero_apolice) VALUES (5, 8601, 'SEGURADORA PRIMEIRA', '111')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, serie, chave_acesso, tipo_cte, tipo_servico, forma_pagamento, emitente_id_entidade, tomador_papel, situacao) "
                                "VALUES (8603, 1, '4.00', 458, '1', '35261112345678000195570010000004581876543210', 1, 2, 1, 1, 0, 'D')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, serie, tipo_cte, tipo_servico, forma_pagamento, emitente_id_entidade, remetente_id_entidade, tomador_papel, situacao) "
                                "VALUES (8602, 1, '4.00', 457, '1', 3, 4, 2, 1, 2, 0, 'D')"),
                 QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (5, 8601)"),
                 QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (5, 8603)"),
                 QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (25, 8602)"),
                 QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (6, 8690)")})
            executa(sql);
    }

    // Runs the production statement on the test database and hands back the rows in memory. Each
    // call reads afresh, so a test can change a row with executa and call again to see the effect.
    report::MemoryDataSource le(const QStringList& sql, const QVariantMap& parametros)
    {
        report::MemoryDataSource d;
        carregarLinhas(*db, d, sql, parametros);
        return d;
    }

    // Walks the cursor over all rows, hence the non-const reference, and leaves it past the last
    // one; call first() before reading single values again. A null comes out as an empty string,
    // so the two look alike in the expected lists.
    static QStringList coluna(report::MemoryDataSource& d, const char* nome)
    {
        QStringList r;
        for (d.first(); !d.eof(); d.next())
            r << d.value(QLatin1String(nome)).toString();
        return r;
    }
};

// The same statement serves both reports and MANUAL alone picks the key. Comparing the whole
// ID_CTE column checks the order and the number of rows too, so a row of 8690, or one doubled by
// its several cargo or insurance rows, would fail here.
TEST_F(Conferencia, EachReportReadsOnlyTheCTeOfItsKey)
{
    report::MemoryDataSource normais = le(ConsultaDacteConferencia(), {{QStringLiteral("MANUAL"), 0}});
    EXPECT_EQ(coluna(normais, "ID_CTE"), (QStringList{"8601", "8603"}));
    report::MemoryDataSource manuais = le(ConsultaDacteConferencia(), {{QStringLiteral("MANUAL"), 1}});
    EXPECT_EQ(coluna(manuais, "ID_CTE"), (QStringList{"8602"}));

    // The descriptions of each kind, service and payment, and the taker's role.
    normais.first();
    EXPECT_EQ(normais.value(QStringLiteral("DESCRICAO_TIPO_CTE")).toString(), QStringLiteral("CT-e Normal"));
    EXPECT_EQ(normais.value(QStringLiteral("DESCRICAO_TIPO_SERVICO")).toString(), QStringLiteral("Normal"));
    EXPECT_EQ(normais.value(QStringLiteral("DESCRICAO_TOMADOR")).toString(), QStringLiteral("OUTROS"));
    EXPECT_EQ(normais.value(QStringLiteral("TOMADOR_DOC_NOME")).toString(), QStringLiteral("JOAO PAGADOR"));
    EXPECT_EQ(normais.value(QStringLiteral("TOMADOR_DOC_DOCUMENTO")).toString(), QStringLiteral("12345678909"));
    EXPECT_EQ(normais.value(QStringLiteral("NATUREZA_PRESTACAO")).toString(),
              QStringLiteral("6353 - PRESTACAO DE SERVICO DE TRANSPORTE"));
    EXPECT_EQ(normais.value(QStringLiteral("INICIO_PRESTACAO")).toString(), QStringLiteral("SAO PAULO - SP"));
    // the first insurance row and the first cargo row, by their ids
    EXPECT_EQ(normais.value(QStringLiteral("SEGURO_SEGURADORA")).toString(), QStringLiteral("SEGURADORA PRIMEIRA"));
    // Policy 222 was inserted before 111 but has id 7 against 5, so taking the rows in insertion
    // order would give the wrong insurer.
    EXPECT_EQ(normais.value(QStringLiteral("SEGURO_APOLICE")).toString(), QStringLiteral("111"));
    // 8601 has five cargo rows. The statement must take the fixture's own one and not add them up:
    // the sum would be 850 + 2 + 0 + 10 + 5 = 867.
    EXPECT_EQ(normais.value(QStringLiteral("CARGA_TIPO_MEDIDA")).toString(), QStringLiteral("KG"));
    EXPECT_DOUBLE_EQ(normais.value(QStringLiteral("CARGA_QUANTIDADE")).toDouble(), 850.0);
    // On to 8603, stored with tipo_cte 1, tipo_servico 2 and forma_pagamento 1, which give the
    // three descriptions below.
    normais.next();
    EXPECT_EQ(normais.value(QStringLiteral("DESCRICAO_TIPO_CTE")).toString(), QStringLiteral("Complemento de Valores"));
    EXPECT_EQ(normais.value(QStringLiteral("DESCRICAO_TIPO_SERVICO")).toString(), QStringLiteral("Redespacho"));
    EXPECT_EQ(normais.value(QStringLiteral("DESCRICAO_FORMA_PAGAMENTO")).toString(), QStringLiteral("A PAGAR"));
    // 8602 has tipo_cte 3, tipo_servico 4 and forma_pagamento 2. Its tomador_papel 0 points to the
    // sender, entity 2, whose name must then appear as the taker.
    manuais.first();
    EXPECT_EQ(manuais.value(QStringLiteral("DESCRICAO_TIPO_CTE")).toString(), QStringLiteral("Substitutivo"));
    EXPECT_EQ(manuais.value(QStringLiteral("DESCRICAO_TIPO_SERVICO")).toString(), QStringLiteral("Vinculado ao Multimodal"));
    EXPECT_EQ(manuais.value(QStringLiteral("DESCRICAO_FORMA_PAGAMENTO")).toString(), QStringLiteral("OUTROS"));
    EXPECT_EQ(manuais.value(QStringLiteral("DESCRICAO_TOMADOR")).toString(), QStringLiteral("REMETENTE"));
    EXPECT_EQ(manuais.value(QStringLiteral("TOMADOR_DOC_NOME")).toString(), QStringLiteral("FRIGORIFICO EXEMPLO LTDA"));
}

// Goes through the five values of tomador_papel on one CT-e. Roles 1 and 2 point to parties that
// 8601 lacks: the CT-e must still come back, with its role described and the name empty. If the
// missing party dropped the row, first() would land on 8603 and show REMETENTE.
TEST_F(Conferencia, TheTakerComesFromItsRole)
{
    struct Caso {
        int papel;
        const char* descricao;
        const char* nome;
    };
    // 8601: sender 2, recipient 5, payer 6, no dispatcher nor receiver.
    const Caso casos[] = {{0, "REMETENTE", "FRIGORIFICO EXEMPLO LTDA"}, {1, "EXPEDIDOR", ""}, {2, "RECEBEDOR", ""},
                          {3, "DESTINATÁRIO", "MERCADO E CIA"},           {4, "OUTROS", "JOAO PAGADOR"}};
    for (const Caso& c : casos) {
        executa(QStringLiteral("UPDATE talvo_fis.cte SET tomador_papel = %1 WHERE id_cte = 8601").arg(c.papel));
        report::MemoryDataSource d = le(ConsultaDacteConferencia(), {{QStringLiteral("MANUAL"), 0}});
        d.first();
        // The role is streamed into the message because all five cases share these two checks.
        // fromUtf8 is needed for the accent in DESTINATÁRIO.
        EXPECT_EQ(d.value(QStringLiteral("DESCRICAO_TOMADOR")).toString(), QString::fromUtf8(c.descricao)) << c.papel;
        EXPECT_EQ(d.value(QStringLiteral("TOMADOR_DOC_NOME")).toString(), QString::fromUtf8(c.nome)) << c.papel;
    }
}

// The two documents of 8601 fill opposite columns: the NF-e has the text with the key, the paper
// note the series and number. The report later shows one or the other on each line.
TEST_F(Conferencia, DocumentsShowTheKeyOrTheSeriesAndNumber)
{
    report::MemoryDataSource d = le(ConsultaDocDacte(), {{QStringLiteral("ID_CTE"), 8601}});
    ASSERT_EQ(d.rowCount(), 2);
    EXPECT_EQ(coluna(d, "TP_DOC"), (QStringList{"NFe", "NF"}));
    // The note number after NF, 000001234, is the same as digits 26 to 34 of the key. The paper
    // note has no key, so its text is empty and does not carry a bare "CHAVE:" caption.
    EXPECT_EQ(coluna(d, "DESC_DOC_NFE"),
              (QStringList{"CHAVE: 35261123456789000195550010000012341876543215 NF 000001234", ""}));
    // The slash stays even when series and number are both missing, so the NF-e row gives "/" and
    // not an empty text. This column therefore cannot tell whether a document is a paper note.
    EXPECT_EQ(coluna(d, "DESC_NF"), (QStringList{"/", "1/555"}));
}

// TARIFA is a row the statement works out and puts after the stored services. It appears for 8603
// too, which has no other service line, so each CT-e has at least this one.
TEST_F(Conferencia, TheTariffIsTheServiceTotalOverTheCargoInTonnesOrUnits)
{
    report::MemoryDataSource d = le(ConsultaServicoDacte(), {{QStringLiteral("ID_CTE"), 8601}});
    EXPECT_EQ(coluna(d, "NOME"), (QStringList{"FRETE PESO VALOR EXCEDENTE", "PEDAGIO", "TARIFA"}));
    EXPECT_EQ(coluna(d, "UNIDADE"), (QStringList{"01", "01", "01"}));
    d.first();
    EXPECT_DOUBLE_EQ(d.value(QStringLiteral("VALOR")).toDouble(), 300.0);
    // Two steps pass over PEDAGIO to reach TARIFA. The expected value is 411.7647 + 175 =
    // 586.7647; kept with two decimals it is 586.76, about 0.0047 away, which is why the tolerance
    // is 0.006.
    d.next();
    d.next();
    // 350 over 0.85 t (850 kg) plus 350 over 2 units; the empty quantity, the cubic
    // metres and the row without unit add nothing; 8690's cargo is not read. (The embedded
    // server keeps the money columns' two decimals.)
    EXPECT_NEAR(d.value(QStringLiteral("VALOR")).toDouble(), 350.0 / 0.85 + 175.0, 0.006);

    // Without cargo in those units the tariff is 0.
    report::MemoryDataSource outro = le(ConsultaServicoDacte(), {{QStringLiteral("ID_CTE"), 8603}});
    EXPECT_EQ(coluna(outro, "NOME"), (QStringList{"TARIFA"}));
    outro.first();
    EXPECT_DOUBLE_EQ(outro.value(QStringLiteral("VALOR")).toDouble(), 0.0);
}

// The wheel type decides both texts: '00' makes the vehicle a trailer, and '01' to '06' make it a
// tractor. On 8601, vehicle 1 has '03' and vehicle 2 has '00', so ABC1D23 comes before XYZ9K87.
TEST_F(Conferencia, VehiclesComeTractorFirstWithTheirWheelTypes)
{
    report::MemoryDataSource d = le(ConsultaDacteTransportador(), {{QStringLiteral("ID_CTE"), 8601}});
    EXPECT_EQ(coluna(d, "PLACA_VEICULO"), (QStringList{"ABC1D23", "XYZ9K87"}));
    EXPECT_EQ(coluna(d, "TIPO_VEICULO"), (QStringList{"Tração", "Reboque"}));
    EXPECT_EQ(coluna(d, "TIPO_RODADO"), (QStringList{"Cavalo Mecânico", "Não Aplicável"}));
    EXPECT_EQ(coluna(d, "RNTRC_PROPRIETARIO"), (QStringList{"12345678", "87654321"}));
    // The position in this array is the last digit of tipo_rodado, so the order must not change:
    // index 3, for example, is the text for '03'.
    const char* nomes[] = {"Não Aplicável", "Truck", "Toco", "Cavalo Mecânico", "VAN", "Utilitário", "Outros"};
    for (int t = 0; t <= 6; ++t) {
        // Vehicle 3 is the only one of 8603, so each pass expects a list of exactly one element.
        // 8601 keeps its two vehicles untouched.
        executa(QStringLiteral("UPDATE talvo_fis.cte_veiculo SET tipo_rodado = '0%1' WHERE id_cte_veiculo = 3").arg(t));
        report::MemoryDataSource v = le(ConsultaDacteTransportador(), {{QStringLiteral("ID_CTE"), 8603}});
        EXPECT_EQ(coluna(v, "TIPO_RODADO"), QStringList{QString::fromUtf8(nomes[t])}) << t;
        EXPECT_EQ(coluna(v, "TIPO_VEICULO"), QStringList{t == 0 ? QStringLiteral("Reboque") : QStringLiteral("Tração")}) << t;
    }
}

TEST_F(Conferencia, ADocumentLineShowsEitherTheKeyOrTheDescriptionAndIssuer)
{
    // A band built by hand with just the three fields that linhaDocumentoDacte switches. It finds
    // them by name, so renaming one in the layout means renaming it here and in that function.
    report::Band b(report::BandKind::Detail, QStringLiteral("ppDetailBand6"), 4);
    for (const char* n : {"ppDBDocumentoDescricao", "ppDBcpfEmitente", "ppDBChave"})
        b.add<report::DBText>(QLatin1String(n), QRectF(0, 0, 10, 4));
    // Both passes use the same band, as a report does from one detail line to the next. The second
    // pass shows that the function also turns fields back on and off, so nothing is left over from
    // the line before.
    for (bool chave : {true, false}) {
        linhaDocumentoDacte(b, chave);
        EXPECT_EQ(b.find(QStringLiteral("ppDBChave"))->visible, chave);
        EXPECT_EQ(b.find(QStringLiteral("ppDBDocumentoDescricao"))->visible, !chave);
        EXPECT_EQ(b.find(QStringLiteral("ppDBcpfEmitente"))->visible, !chave);
    }
}

// The image's tag records that loading was tried. The second call on visivel finds the tag at 1
// and does not call the loader; the hidden image is neither loaded nor tagged. Three calls thus
// make one load.
TEST_F(Conferencia, ALogoIsLoadedOnceAndNeverIntoAHiddenImage)
{
    int chamadas = 0;
    const auto logo = [&chamadas] {
        ++chamadas;
        QImage i(4, 4, QImage::Format_RGB32);
        i.fill(Qt::red);
        return i;
    };
    report::ImageComponent visivel, oculta;
    oculta.visible = false;
    carregarLogotipoUmaVez(&visivel, logo);
    carregarLogotipoUmaVez(&visivel, logo);
    carregarLogotipoUmaVez(&oculta, logo);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(visivel.tag, 1);
    EXPECT_FALSE(visivel.picture.isNull());
    EXPECT_EQ(oculta.tag, 0);
    EXPECT_TRUE(oculta.picture.isNull());
    // A failing logo leaves the box empty and the report going.
    report::ImageComponent falha;
    carregarLogotipoUmaVez(&falha, []() -> QImage { throw std::runtime_error("sem logotipo"); });
    // The exception stays inside the function, and the tag is set although no picture came, so a
    // failed load counts as tried just like a successful one.
    EXPECT_EQ(falha.tag, 1);
    EXPECT_TRUE(falha.picture.isNull());
}

// Runs the whole path: load the rows for key 5, build the report, generate the document, then look
// at the items by name and at their places in millimetres. 8601 fills the first page and 8603 the
// second.
TEST_F(Conferencia, ThePagesCarryEachCTeWithItsOwnListsAndTheRunningPageLabel)
{
    DadosDacteConferencia dados;
    ASSERT_TRUE(carregarDacteConferencia(*db, 0, dados));
    int contador = 0;
    // The report counts its pages through this pointer, so the integer belongs to the caller and
    // must outlive the generation. It and the logo loader are set before DacteConferencia takes
    // the data.
    dados.contadorPagina = &contador;
    int logos = 0;
    dados.logotipo = [&logos] {
        ++logos;
        QImage i(8, 8, QImage::Format_RGB32);
        i.fill(Qt::darkBlue);
        return i;
    };
    auto relatorio = DacteConferencia(dados);
    const report::Document doc = relatorio->generate();
    // An ASSERT, because the checks below index pages[0] and pages[1] directly.
    ASSERT_EQ(doc.pageCount(), 2);
    // Margins 8 mm, printable width 194 mm; the page header is 14 mm tall.
    const report::PageItem* pagina = item(doc.pages[0], QStringLiteral("ppLabelPagina"));
    ASSERT_NE(pagina, nullptr);
    EXPECT_EQ(pagina->text, QStringLiteral("1/1"));
    // The label begins 30 mm from the right end of the printable width: 8 + 194 - 30 = 172 mm from
    // the edge of the sheet. The places below are likewise written as sums of margin, band and
    // offset, so that a layout change can be followed term by term.
    EXPECT_NEAR(pagina->rect.left(), 8 + 194 - 30, 0.01);
    EXPECT_NEAR(pagina->rect.top(), 8 + 4, 0.01);
    // The number after the slash is the running count, while the one before it is 1 on both pages,
    // each holding a CT-e that takes one page.
    EXPECT_EQ(item(doc.pages[1], QStringLiteral("ppLabelPagina"))->text, QStringLiteral("1/2"));
    EXPECT_EQ(item(doc.pages[0], QStringLiteral("ppLabelConferencia"))->text, QStringLiteral("Documento para Conferência"));
    // The issuer at the top left of the detail, the key in the identification boxes.
    const report::PageItem* emitente = item(doc.pages[0], QStringLiteral("ppDBEMITENTE_NOME"));
    ASSERT_NE(emitente, nullptr);
    EXPECT_EQ(emitente->text, QStringLiteral("TRANSPORTES EXEMPLO LTDA"));
    EXPECT_NEAR(emitente->rect.left(), 8 + 25, 0.01);
    EXPECT_NEAR(emitente->rect.top(), 8 + 14 + 2, 0.01);
    const report::PageItem* chave = item(doc.pages[0], QStringLiteral("ppDBCHAVE_ACESSO"));
    ASSERT_NE(chave, nullptr);
    EXPECT_EQ(chave->text, Chave);
    EXPECT_NEAR(chave->rect.left(), 8 + 110 + 0.8, 0.01);
    EXPECT_NEAR(chave->rect.top(), 8 + 14 + 8 + 3.6, 0.01);
    // The tomador box (8 + 14 + 80 + 3.6) and the values as "#,0.00".
    const report::PageItem* tomador = item(doc.pages[0], QStringLiteral("ppDBTOMADOR_DOC_NOME"));
    ASSERT_NE(tomador, nullptr);
    EXPECT_EQ(tomador->text, QStringLiteral("JOAO PAGADOR"));
    EXPECT_NEAR(tomador->rect.top(), 8 + 14 + 80 + 3.6, 0.01);
    EXPECT_EQ(item(doc.pages[0], QStringLiteral("ppDBVALOR_PREST_SERVICO_TOTAL"))->text, QStringLiteral("350,00"));
    // In the pattern the comma asks for grouping and the point for decimals, but the text uses the
    // Brazilian signs: 1500 prints as 1.500,00.
    EXPECT_EQ(item(doc.pages[0], QStringLiteral("ppDBVALOR_TOTAL_CARGA"))->text, QStringLiteral("1.500,00"));

    // Services, then documents, then vehicles, one line of 4 mm each, of the page's CT-e.
    QStringList servicos;
    for (const report::PageItem* i : itens(doc.pages[0], QStringLiteral("ppDBNOME")))
        servicos << i->text;
    EXPECT_EQ(servicos, (QStringList{"FRETE PESO VALOR EXCEDENTE", "PEDAGIO", "TARIFA"}));
    const auto linhas = itens(doc.pages[0], QStringLiteral("ppDBNOME"));
    EXPECT_NEAR(linhas[1]->rect.top() - linhas[0]->rect.top(), 4, 0.01);
    // 8601 has two document lines but just one ppDBChave item, since a field hidden for a line
    // leaves nothing on the page. The paper note's line gives the single ppDBDocumentoDescricao
    // instead.
    const auto chaves = itens(doc.pages[0], QStringLiteral("ppDBChave"));
    ASSERT_EQ(chaves.size(), 1);
    EXPECT_EQ(chaves[0]->text, QStringLiteral("CHAVE: 35261123456789000195550010000012341876543215 NF 000001234"));
    const auto descricoes = itens(doc.pages[0], QStringLiteral("ppDBDocumentoDescricao"));
    ASSERT_EQ(descricoes.size(), 1);
    EXPECT_EQ(descricoes[0]->text, QStringLiteral("1/555"));
    // The key and the description are different fields, yet they sit 4 mm apart, which shows that
    // they are on two consecutive lines and not on the same one.
    EXPECT_NEAR(descricoes[0]->rect.top() - chaves[0]->rect.top(), 4, 0.01);
    // The first document line must start below TARIFA, the third and last service line.
    EXPECT_GT(chaves[0]->rect.top(), linhas[2]->rect.top());
    QStringList placas1, placas2;
    for (const report::PageItem* i : itens(doc.pages[0], QStringLiteral("ppDBPLACA_VEICULO")))
        placas1 << i->text;
    for (const report::PageItem* i : itens(doc.pages[1], QStringLiteral("ppDBPLACA_VEICULO")))
        placas2 << i->text;
    EXPECT_EQ(placas1, (QStringList{"ABC1D23", "XYZ9K87"}));
    // The second page carries the vehicle of 8603 alone, so the lists are chosen again for each
    // CT-e and do not go on from the page before.
    EXPECT_EQ(placas2, (QStringList{"QWE4R56"}));
    QStringList servicos2;
    for (const report::PageItem* i : itens(doc.pages[1], QStringLiteral("ppDBNOME")))
        servicos2 << i->text;
    EXPECT_EQ(servicos2, (QStringList{"TARIFA"}));
    // 8603 has no documents, so its list prints no line at all, not even a blank one.
    EXPECT_TRUE(itens(doc.pages[1], QStringLiteral("ppDBChave")).isEmpty());
    // Both logos of the report, each once.
    EXPECT_EQ(logos, 2);
    // The picture is written into the source tree only when the variable is set, so an ordinary
    // run changes no files there.
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
        doc.pageImage(0, 1.0).save(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/docs/edoc/dacte_conferencia.png"));
}

// The same loader with 1 in place of 0 reads the hand-made CT-es, and ppRCT lays them out with its
// own title and bands. No logo loader is set here, so the report must also generate without one.
TEST_F(Conferencia, TheHandMadeReportHasItsOwnCaptionsOverKeyTwentyFive)
{
    DadosDacteConferencia dados;
    ASSERT_TRUE(carregarDacteConferencia(*db, 1, dados));
    int contador = 0;
    dados.contadorPagina = &contador;
    auto relatorio = ppRCT(dados);
    EXPECT_NE(relatorio->findBand(QStringLiteral("ppHeaderBand7")), nullptr);
    EXPECT_NE(relatorio->findBand(QStringLiteral("ppDetailBand15")), nullptr);
    const report::Document doc = relatorio->generate();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(item(doc.pages[0], QStringLiteral("ppDBNUMERO_CTE"))->text, QStringLiteral("457"));
    EXPECT_EQ(item(doc.pages[0], QStringLiteral("ppLabelTitulo"))->text, QStringLiteral("CONHECIMENTO DE TRANSPORTE"));
    EXPECT_EQ(item(doc.pages[0], QStringLiteral("ppLabelConferencia"))->text,
              QStringLiteral("Documento emitido manualmente - Conferência"));
    // One page generated, so the caller's counter went from 0 to 1.
    EXPECT_EQ(contador, 1);
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT"))
        doc.pageImage(0, 1.0).save(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/docs/edoc/rct_conferencia.png"));

    // Nothing under the key: no report.
    executa(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 25"));
    // 8602 itself is still in the cte table; taking its row out of clausula_in is enough for the
    // loader to return false. A fresh object is used so that rows of the first load cannot be
    // mistaken for a result.
    DadosDacteConferencia vazio;
    EXPECT_FALSE(carregarDacteConferencia(*db, 1, vazio));
}

// A plain QObject takes the place of the window. conferenciaDacteDe is called anew for each
// preview, and the logo count shows that what was kept for the window on the first preview is
// found again on the next.
TEST_F(Conferencia, TheWindowsReportsLoadTheirLogosOnlyOnTheFirstPreview)
{
    QObject janela;
    int paginas = 0, logos = 0, botoes = 0;
    const auto logo = [&logos] {
        ++logos;
        return QImage(2, 2, QImage::Format_RGB32);
    };
    // Replaces the screen preview for all reports, so no window opens: the handler generates the
    // document and adds up its pages. Without the generate call no page would be counted and no
    // logo asked for.
    report::Report::setScreenHandler([&paginas](report::Report& r) { paginas += r.generate().pageCount(); });
    int contador = 0;
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_TRUE(mostrarDacteConferencia(*db, 0, conferenciaDacteDe(&janela), contador, logo, [&botoes](bool h) { botoes += h ? 1 : -1; }));
    EXPECT_TRUE(mostrarDacteConferencia(*db, 1, conferenciaDacteDe(&janela), contador, logo, {}));
    // The handler is shared by all reports and holds a reference to the local paginas, so it must
    // be taken off before this test ends.
    report::Report::setScreenHandler(report::Report::ScreenHandler());
    // Two previews of the two-page DACTE plus one of the hand-made report: 2 + 2 + 1 = 5.
    EXPECT_EQ(paginas, 5);
    // header and issuer logo of the conference DACTE, the hand-made report's one
    EXPECT_EQ(logos, 3);
    // The callback adds 1 for true and takes 1 for false, so 0 means that over the two previews
    // each switch in one direction was matched by one back.
    EXPECT_EQ(botoes, 0);
    // the page label keeps counting over the window's previews
    EXPECT_EQ(contador, 5);
    executa(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 5"));
    // The window has already shown this report twice, but the rows are read again at each call, so
    // an emptied key gives false and not the earlier pages.
    EXPECT_FALSE(mostrarDacteConferencia(*db, 0, conferenciaDacteDe(&janela), contador, logo, {}));
}

} // namespace
} // namespace talvo::edoc::teste_cte
