// The TX2 groups of item export, fuel origin, payment and the MDF-e parties, against
// texts written by hand.

#include "edoc/U_eDocTX2Grupos.h"

#include <gtest/gtest.h>

using namespace talvo::edoc;

namespace {

// Builds rows in memory as column names with matching values, hands them to the writers of TX2
// groups and compares the lines they append, order included. Each row gets an extra column, chave,
// with the value 0; no expected text holds it, so the writers must leave it out. They add to the
// list they are given, so the tests clear or refill it between steps. For payments, the dates and
// environment in ContextoPagamentoNFe and the indicator line already in the list decide what may
// be written.
LinhaTX2 linha(const QStringList& nomes, const QVariantList& valores)
{
    return LinhaTX2{nomes + QStringList{QStringLiteral("chave")}, valores + QVariantList{0}};
}

LinhaTX2 exportInd(const QString& re, const QString& chave, const QString& qtd)
{
    return linha({QStringLiteral("nRE_I53"), QStringLiteral("chNFe_I54"), QStringLiteral("qExport_I55")}, {re, chave, qtd});
}

// A tband left out is a null QVariant, and the expected texts then have no TBAND_YA06 line. The
// amount is the same in every row because no test depends on it.
LinhaTX2 ya(const QString& tpag, const QVariant& tband = QVariant())
{
    return linha({QStringLiteral("TPAG_YA02"), QStringLiteral("VPAG_YA03"), QStringLiteral("TBAND_YA06")},
                 {tpag, QStringLiteral("100.00"), tband});
}

const QString kChave = QStringLiteral("50261212345678000190550010000001231000001236");

} // namespace

TEST(TX2Grupos, ExportWithAndWithoutDrawbackAndFuelOrigin)
{
    QStringList t;
    // ExportInd lies inside detExport, so the drawback number comes before the inner group opens
    // and both are closed in reverse order.
    gerarTagsExportacaoItem(t, {exportInd(QStringLiteral("261234567890"), kChave, QStringLiteral("10.0000"))},
                            QStringLiteral("20261234567"));
    EXPECT_EQ(t, (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20261234567", "INCLUIRPARTE=ExportInd",
                              "nRE_I53=261234567890", "chNFe_I54=" + kChave, "qExport_I55=10.0000",
                              "SALVARPARTE=ExportInd", "SALVARPARTE=detExport"}));
    t.clear();
    // A drawback number alone is enough to open detExport; with no rows there is no ExportInd
    // inside it.
    gerarTagsExportacaoItem(t, {}, QStringLiteral("20261234567"));
    EXPECT_EQ(t, (QStringList{"INCLUIRPARTE=detExport", "nDraw_I51=20261234567", "SALVARPARTE=detExport"}));
    t.clear();
    // With neither rows nor drawback nothing is written, not even an empty detExport.
    gerarTagsExportacaoItem(t, {}, QVariant());
    EXPECT_TRUE(t.isEmpty());

    // The list is still empty from the step before. Each origin gets its own LA18, and the integer
    // 0 of indImport_LA19 is written as a value, not dropped like a null.
    gerarTagsOrigemCombustivelItem(
        t, {linha({"indImport_LA19", "cUFOrig_LA20", "pOrig_LA21"}, {0, 50, QStringLiteral("60.0000")}),
            linha({"indImport_LA19", "cUFOrig_LA20", "pOrig_LA21"}, {1, 35, QStringLiteral("40.0000")})});
    EXPECT_EQ(t, (QStringList{"INCLUIRPARTE=LA18", "indImport_LA19=0", "cUFOrig_LA20=50", "pOrig_LA21=60.0000",
                              "SALVARPARTE=LA18", "INCLUIRPARTE=LA18", "indImport_LA19=1", "cUFOrig_LA20=35",
                              "pOrig_LA21=40.0000", "SALVARPARTE=LA18"}));
}

TEST(TX2Grupos, CardBrands)
{
    // Letter case does not matter, and both spellings of American Express give 03. BANRICOMPRAS
    // and an empty brand fall to 99, so the function answers with a code even where the brand has
    // none of its own.
    const std::vector<std::pair<QString, QString>> casos{
        {"Visa", "01"}, {"MASTERCARD", "02"}, {"American Express", "03"}, {"AMEREICAN EXPRESS", "03"},
        {"ELO", "06"},  {"GREENCARD", "16"},  {"TICKET", "27"},           {"BANRICOMPRAS", "99"}, {"", "99"}};
    for (const auto& [bandeira, codigo] : casos)
        EXPECT_EQ(bandeiraCartaoNFe(bandeira), codigo) << bandeira.toStdString();
}

TEST(TX2Grupos, PaymentByCardWithTheIntermediary)
{
    ContextoPagamentoNFe c;
    // In force since 2021 and asked in 2026, so neither the payment codes nor the intermediary are
    // held back by date.
    c.vigencia = QDate(2021, 4, 5);
    c.hoje = c.dataServidor = QDate(2026, 12, 18);
    c.ambiente = QStringLiteral("Homologação");
    const LinhaTX2 yb = linha({"CNPJ_YB02", "idCadIntTran_YB03"}, {QStringLiteral("11222333000144"), QStringLiteral("LOJA7")});
    QStringList t{"INCLUIR", "indIntermed_B25c=1"};
    // An empty return means that the groups were written; otherwise the text is the refusal.
    // notaSaida has not been set yet, so the YB below also relies on its default.
    EXPECT_EQ(gerarTagsPagamentoNFe(t, true, {ya("03", "03")}, yb, c), QString());
    EXPECT_EQ(t, (QStringList{"INCLUIR", "indIntermed_B25c=1", "INCLUIRPARTE=YA", "TPAG_YA02=03", "VPAG_YA03=100.00",
                              "TBAND_YA06=03", "SALVARPARTE=YA", "INCLUIRPARTE=YB", "CNPJ_YB02=11222333000144",
                              "idCadIntTran_YB03=LOJA7", "SALVARPARTE=YB"}));

    // An incoming note, or one that did not send the intermediary, has no YB.
    c.notaSaida = false;
    // The list is refilled because the call before appended its groups to it.
    t = QStringList{"INCLUIR", "indIntermed_B25c=1"};
    gerarTagsPagamentoNFe(t, true, {ya("03", "03")}, yb, c);
    EXPECT_FALSE(t.contains(QStringLiteral("INCLUIRPARTE=YB")));
    c.notaSaida = true;
    // yb is still passed, but the indicator in the list is 0, and that keeps the YB out.
    t = QStringList{"INCLUIR", "indIntermed_B25c=0"};
    gerarTagsPagamentoNFe(t, false, {ya("01")}, yb, c);
    EXPECT_EQ(t, (QStringList{"INCLUIR", "indIntermed_B25c=0", "INCLUIRPARTE=YA", "TPAG_YA02=01", "VPAG_YA03=100.00",
                              "SALVARPARTE=YA"}));
}

TEST(TX2Grupos, NewPaymentCodesBeforeTheNoteAndNoIntermediaryBeforeIt)
{
    ContextoPagamentoNFe c;
    c.vigencia = QDate(2027, 1, 4);
    c.hoje = c.dataServidor = QDate(2026, 12, 18);
    c.ambiente = QStringLiteral("Produção");
    const QString recusa = QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos "
                                          "a partir do dia 04/01/2027 para o ambiente de Produção.");
    // Eight combinations: the refusal applies to the four codes whether or not the payment is
    // marked as a card.
    for (const QString& codigo : {QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"), QStringLiteral("19")})
        for (bool cartao : {true, false}) {
            QStringList t{"INCLUIR"};
            EXPECT_EQ(gerarTagsPagamentoNFe(t, cartao, {ya(codigo)}, std::nullopt, c), recusa) << codigo.toStdString();
            // A refusal leaves the list as it was, so no half-written payment stays behind.
            EXPECT_EQ(t, QStringList{"INCLUIR"});
        }
    // The same codes once the note is in force.
    c.hoje = c.dataServidor = QDate(2027, 1, 4);
    // Today equals vigencia, which shows that the first day already counts as in force.
    QStringList t{"INCLUIR"};
    EXPECT_EQ(gerarTagsPagamentoNFe(t, true, {ya("16")}, std::nullopt, c), QString());

    // No card, before the note: the intermediary indicator goes and with it the YB.
    c.hoje = c.dataServidor = QDate(2026, 12, 18);
    const LinhaTX2 yb = linha({"CNPJ_YB02"}, {QStringLiteral("11222333000144")});
    // The indicator is spelt with a small b here and is still found and removed, while the lines
    // around it keep their order.
    t = QStringList{"INCLUIR", "indIntermed_b25c=1", "natOp_B04=VENDA"};
    EXPECT_EQ(gerarTagsPagamentoNFe(t, false, {ya("01")}, yb, c), QString());
    EXPECT_EQ(t, (QStringList{"INCLUIR", "natOp_B04=VENDA", "INCLUIRPARTE=YA", "TPAG_YA02=01", "VPAG_YA03=100.00",
                              "SALVARPARTE=YA"}));
    // A note dated on 01/01/2021 is not in force either.
    c.vigencia = QDate(2021, 1, 1);
    // 01/01/2021 lies well before 18/12/2026, so comparing the dates alone would keep the
    // indicator; this one date has to be handled apart.
    t = QStringList{"INCLUIR", "indIntermed_B25c=1"};
    gerarTagsPagamentoNFe(t, false, {ya("01")}, yb, c);
    EXPECT_FALSE(t.contains(QStringLiteral("indIntermed_B25c=1")));
    EXPECT_FALSE(t.contains(QStringLiteral("INCLUIRPARTE=YB")));
}

TEST(TX2Grupos, MDFeCiotContractingPartiesAndInsurance)
{
    QStringList t;
    gerarTagsMDFeCIOT(t, {linha({"CIOT_rodo_3", "CNPJ_rodo_161"}, {QStringLiteral("000012345678"), QStringLiteral("12345678000190")})});
    // The null CPF gives no line, so the party is identified by its CNPJ alone.
    gerarTagsMDFeContratante(t, {linha({"CPF_rodo_172", "CNPJ_rodo_173", "xNome_210", "NroContrato_219", "vContratoGlobal_220"},
                                       {QVariant(), QStringLiteral("99888777000100"), QStringLiteral("FRIGORIFICO"),
                                        QStringLiteral("C-10"), QStringLiteral("1500.00")})});
    // Each insurance pairs one row with a list of endorsement rows, and those stay inside its
    // incluirseg and salvarseg. The second insurance has none and closes straight after its own
    // lines.
    gerarTagsMDFeSeguro(t, {{linha({"respSeg_153", "xSeg_156", "nApol_158"},
                                   {responsavelSeguroMDFe("4"), QStringLiteral("SEGURADORA"), QStringLiteral("AP-1")}),
                             {linha({"nAver_159"}, {QStringLiteral("AV-1")}), linha({"nAver_159"}, {QStringLiteral("AV-2")})}},
                            {linha({"respSeg_153"}, {responsavelSeguroMDFe("5")}), {}}});
    EXPECT_EQ(t, (QStringList{"INCLUIRINFCIOT", "CIOT_rodo_3=000012345678", "CNPJ_rodo_161=12345678000190", "SALVARINFCIOT",
                              "INCLUIRINFCONTRATANTE", "CNPJ_rodo_173=99888777000100", "xNome_210=FRIGORIFICO",
                              "NroContrato_219=C-10", "vContratoGlobal_220=1500.00", "SALVARINFCONTRATANTE",
                              "incluirseg", "respSeg_153=1", "xSeg_156=SEGURADORA", "nApol_158=AP-1",
                              "INCLUIRNAVER", "nAver_159=AV-1", "SALVARNAVER", "INCLUIRNAVER", "nAver_159=AV-2",
                              "SALVARNAVER", "salvarseg", "incluirseg", "respSeg_153=2", "salvarseg"}));
    // The codes are translated, not copied: 4 gives 1 and 5 gives 2 in the text above, while 1
    // remains 1.
    EXPECT_EQ(responsavelSeguroMDFe("1"), QStringLiteral("1"));
}
