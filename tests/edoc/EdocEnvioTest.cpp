// The NF-e road against the fake document manager: TX2 of a note, the batch send with
// each returned status applied, refusals, manager errors and time-outs, resolve.

#include "edoc/U_eDocEnvio.h"
#include "edoc/U_eDocTX2Grupos.h"
#include "platform/fiscalkit/Convert.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::DocumentoManager;
using talvo::test::FakeEdocManager;

namespace {

// The header labels in the layout's order, then the key.
const QStringList kCabecalho = QStringLiteral(
    "versao_A02 ID_A03 cUF_B02 cNF_B03 natOp_B04 indPag_B05 mod_B06 serie_B07 nNF_B08 dEmi_B09 dhEmi_B09 dSaiEnt_B10 "
    "dhSaiEnt_B10 hSaiEnt_B10a tpNF_B11 cMunFG_B12 tpImp_B21 tpEmis_B22 cDV_B23 tpAmb_B24 finNFe_B25 indFinal_B25a "
    "indPres_B25b indIntermed_b25c procEmi_B26 verProc_B27 dhCont_B28 xJust_B29 CNPJ_C02 CPF_C02a xNome_C03 xFant_C04 "
    "xLgr_C06 nro_C07 xCpl_C08 xBairro_C09 cMun_C10 xMun_C11 UF_C12 CEP_C13 cPais_C14 xPais_C15 fone_C16 IE_C17 IEST_C18 "
    "CRT_C21 CNPJ_E02 CPF_E03 idEstrangeiro_E03a xNome_E04 indIEDest_E16a xLgr_E06 nro_E07 xCpl_E08 xBairro_E09 cMun_E10 "
    "xMun_E11 UF_E12 CEP_E13 cPais_E14 xPais_E15 fone_E16 IE_E17 ISUF_E18 email_E19 vBC_W03 vICMS_W04 vICMSDeson_W04a "
    "vBCST_W05 vST_W06 vFCPST_W06a vFCPSTRet_W06b qBCMono_W06b1 vICMSMono_W06c qBCMonoReten_W06c1 vICMSMonoReten_W06d "
    "qBCMonoRet_W06d1 vICMSMonoRet_W06e vProd_W07 vFrete_W08 vSeg_W09 vDesc_W10 vII_W11 vIPI_W12 vIPIDevol_W12a vPIS_W13 "
    "vCOFINS_W14 vOutro_W15 vNF_W16 vTotTrib_W16a modFrete_X02 CNPJ_X04 CPF_X05 xNome_X06 IE_X07 xEnder_X08 xMun_X09 "
    "UF_X10 placa_X19 UF_X20 RNTC_X21 placa_X23 UF_X24 qVol_X27 esp_X28 marca_X29 pesoL_X31 pesoB_X32 nLacre_X34 "
    "infAdFisco_Z02 infCpl_Z03 impressora idDest_B11a vFCPUFDest_W04c vICMSUFDest_W04e vICMSUFRemet_W04g vFCP_W04h "
    "vServ_X12 vBCRet_X13 pICMSRet_X14 vICMSRet_X15 CFOP_X16 cMunFG_X17 CNPJ_ZD02 XCONTATO_ZD04 EMAIL_ZD05 FONE_ZD06 "
    "idCSRT_ZD08 hashCSRT_ZD09 id_nota").split(u' ');

// Builds a row whose values sit at the same index as their labels in `nomes`, whatever the map's
// own order. A label the map lacks gets an invalid QVariant, which the TX2 writer leaves out. A
// map entry whose label is not in `nomes` is dropped without notice, so a misspelt label shows up
// as a missing tag, not as an error. The last label is the row's key column.
LinhaTX2 linha(const QStringList& nomes, const QMap<QString, QVariant>& valores)
{
    LinhaTX2 l;
    l.nomes = nomes;
    for (const QString& n : nomes)
        l.valores << valores.value(n);
    return l;
}

// Derives a 44-digit access key from the id alone, so the rows, the fake manager and the
// assertions reach the same note by calling it again. The first 25 digits are fixed, then come the
// id in nine digits, the emission form `1`, the id in eight digits and the check digit. An id over
// eight digits would lengthen the key, because `arg` pads and never cuts.
QString chaveDe(int id)
{
    const QString k = QStringLiteral("5026121234567800019555001") + QStringLiteral("%1").arg(id, 9, 10, QChar(u'0')) + u'1'
        + QStringLiteral("%1").arg(id, 8, 10, QChar(u'0'));
    // Modulus 11 from the right, with weights 2 to 9 and then 2 again. For id 1001 the sum is 479,
    // the remainder is 6 and the digit is 11 - 6 = 5.
    int soma = 0;
    for (int i = k.size() - 1, peso = 2; i >= 0; --i, peso = peso == 9 ? 2 : peso + 1)
        soma += k.at(i).digitValue() * peso;
    // Remainders 0 and 1 would give 11 and 10, which don't fit in one digit, so both become 0.
    const int resto = soma % 11;
    return k + QString::number(resto < 2 ? 0 : 11 - resto);
}

// Rows of one note per id; items, references and billing only for note 1001.
struct FonteMemoria : FonteTX2NFe {
    std::vector<LinhaTX2> cabecalho(int id) override
    {
        // Line breaks, runs of blanks, trailing blanks and empty values are here on purpose: the
        // writer has to fold the first three and skip the last. Header labels that are not in this
        // map stay invalid and also leave no tag.
        QMap<QString, QVariant> v{{"versao_A02", "4.00"},
                                  {"ID_A03", QStringLiteral("NFe") + chaveDe(id)},
                                  {"cUF_B02", 50},
                                  {"natOp_B04", "VENDA DE PRODUCAO\r\n DO ESTABELECIMENTO"},
                                  {"mod_B06", "55"},
                                  {"serie_B07", "1"},
                                  {"nNF_B08", id},
                                  {"tpNF_B11", 1},
                                  {"tpImp_B21", 1},
                                  {"procEmi_B26", 0},
                                  {"CNPJ_C02", "12345678000195"},
                                  {"xNome_C03", "FRIGORIFICO SERRA AZUL LTDA"},
                                  {"CNPJ_E02", "98765432000198"},
                                  {"xNome_E04", "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"},
                                  {"IE_E17", QVariant()},
                                  {"vBC_W03", "0"},
                                  {"vNF_W16", "54442.00"},
                                  {"infCpl_Z03", "PRODUTO INSPECIONADO\nPELO SIF 1234  "},
                                  {"impressora", QVariant()},
                                  {"id_nota", id}};
        return {linha(kCabecalho, v)};
    }
    QString categoriaSemEstorno(int) override { return {}; }
    bool emitentePessoaFisica(int) override { return false; }
    std::vector<LinhaTX2> referenciadas(int id) override
    {
        if (id != 1001)
            return {};
        // `refNFe_B13` has no value and so leaves no tag. `0 chave` closes the row as its key
        // column, which the writer doesn't print.
        return {linha({"refNFe_BA02", "refNFe_B13", "0 chave"}, {{"refNFe_BA02", chaveDe(900)}, {"0 chave", 0}})};
    }
    std::optional<LinhaTX2> fatura(int id) override
    {
        if (id != 1001)
            return std::nullopt;
        return linha({"nFat_Y03", "vOrig_Y04", "vDesc_Y05", "vLiq_Y06", "id_nota"},
                     {{"nFat_Y03", "1001"}, {"vOrig_Y04", "54442.00"}, {"vDesc_Y05", "0.00"}, {"vLiq_Y06", "54442.00"}, {"id_nota", id}});
    }
    std::vector<LinhaTX2> duplicatas(int) override
    {
        // Two instalments of 27221.00 add up to the 54442.00 of the invoice. `id_nota` can stay
        // without a value because the last column is not written.
        const QStringList n{"nDup_Y08", "dVenc_Y09", "vDup_Y10", "id_nota"};
        return {linha(n, {{"nDup_Y08", "001"}, {"dVenc_Y09", "2027-01-10"}, {"vDup_Y10", "27221.00"}}),
                linha(n, {{"nDup_Y08", "002"}, {"dVenc_Y09", "2027-02-10"}, {"vDup_Y10", "27221.00"}})};
    }
    std::optional<LinhaTX2> exportacao(int) override { return std::nullopt; }
    std::optional<LinhaTX2> observacaoContribuinte(int id) override
    {
        if (id != 1001)
            return std::nullopt;
        return linha({"xCampo_Z05", "xTexto_Z06", "0 chave"}, {{"xCampo_Z05", "Filial"}, {"xTexto_Z06", "MATRIZ"}});
    }
    std::vector<LinhaTX2> itens(int id) override
    {
        const QStringList n{"nItem_H02", "cProd_I02", "xProd_I04", "NCM_I05", "CFOP_I08", "uCom_I09", "qCom_I10", "vProd_I11",
                            "orig_N11", "CST_N12", "id_item_nota"};
        // The item's id is the note's id times ten plus one, so note 1001 has item 10011.
        // `declaracaoImportacao` recognises the item by that number; change one and the other must
        // follow.
        return {linha(n, {{"nItem_H02", 1}, {"cProd_I02", "1010"}, {"xProd_I04", "CARNE BOVINA DESOSSADA"}, {"NCM_I05", "02013000"},
                          {"CFOP_I08", "6101"}, {"uCom_I09", "KG"}, {"qCom_I10", "980.0000"}, {"vProd_I11", "54442.00"},
                          {"orig_N11", 0}, {"CST_N12", "00"}, {"id_item_nota", id * 10 + 1}})};
    }
    std::optional<LinhaTX2> declaracaoImportacao(int idItem) override
    {
        // Matches the single item of note 1001 (1001 * 10 + 1). Items of the other notes get no
        // import declaration.
        if (idItem != 10011)
            return std::nullopt;
        return linha({"nDI_I19", "dDI_I20", "xLocDesemb_I21", "UFDesemb_I22", "0 chave"},
                     {{"nDI_I19", "2612345678"}, {"dDI_I20", "2026-12-01"}, {"xLocDesemb_I21", "SANTOS"}, {"UFDesemb_I22", "SP"}});
    }
    std::vector<LinhaTX2> adicoes(int) override
    {
        const QStringList n{"nAdicao_I26", "nSeqAdic_I27", "cFabricante_I28", "0 chave"};
        std::vector<LinhaTX2> r;
        // Three additions that differ in their sequence number alone, so a wrong order or a lost
        // row shows in the generated text.
        for (int i = 1; i <= 3; ++i)
            r.push_back(linha(n, {{"nAdicao_I26", 1}, {"nSeqAdic_I27", i}, {"cFabricante_I28", "FAB"}}));
        return r;
    }
    std::optional<LinhaTX2> creditoPresumido(int) override { return std::nullopt; }
    EmailsNota emails(int id) override
    {
        if (id != 1001)
            return {};
        // The first address is empty and the third member holds a list of two. With such a value
        // the e-mail writers put the third member's list in the recipient tag, as
        // `WriterFrameEmailsAndHash` checks.
        return {QString(), QString::number(id), QStringLiteral("frete@transp.com.br,fiscal@transp.com.br")};
    }
};

// Adds labels before the row's key column.
void acrescentar(LinhaTX2& l, const QList<QPair<QString, QVariant>>& campos)
{
    // Inserting at size - 1 keeps the key column last, where the writer expects it, and keeps the
    // order of the new fields: {a, key} plus b and c becomes {a, b, c, key}. The row needs at
    // least its key column, or the index would be -1. Labels and values must grow together, since
    // they are matched by position.
    for (const auto& [nome, valor] : campos) {
        l.nomes.insert(l.nomes.size() - 1, nome);
        l.valores.insert(l.valores.size() - 1, valor);
    }
}

// The same notes with every group the layout requires, as the manager needs them to convert
// and send: the fake manager checks what it receives against the authority's schema.
struct FonteCompleta : FonteMemoria {
    std::vector<LinhaTX2> cabecalho(int id) override
    {
        std::vector<LinhaTX2> r = FonteMemoria::cabecalho(id);
        // These labels already stand in the header without a value, so the row now holds each of
        // them twice: first invalid, then filled. The writer skips the invalid one and a single
        // tag comes out. `cNF_B03`, `cDV_B23` and the year and month of `dhEmi_B09` repeat parts
        // of the key from `chaveDe` and must change together with it.
        acrescentar(r.front(), {{"cNF_B03", QStringLiteral("%1").arg(id, 8, 10, QChar(u'0'))},
                                {"dhEmi_B09", "2026-12-15T08:00:00-04:00"},
                                {"cMunFG_B12", 5002704},
                                {"tpEmis_B22", 1},
                                {"cDV_B23", chaveDe(id).right(1)},
                                {"tpAmb_B24", 2},
                                {"finNFe_B25", 1},
                                {"indFinal_B25a", 0},
                                {"indPres_B25b", 9},
                                {"verProc_B27", "TALVO"},
                                {"xLgr_C06", "RODOVIA BR 163 KM 12"},
                                {"nro_C07", "S/N"},
                                {"xBairro_C09", "DISTRITO INDUSTRIAL"},
                                {"cMun_C10", 5002704},
                                {"xMun_C11", "CAMPO GRANDE"},
                                {"UF_C12", "MS"},
                                {"CEP_C13", "79002000"},
                                {"IE_C17", "283456781"},
                                {"CRT_C21", 3},
                                {"indIEDest_E16a", 9},
                                {"xLgr_E06", "AVENIDA BRASIL"},
                                {"nro_E07", "100"},
                                {"xBairro_E09", "CENTRO"},
                                {"cMun_E10", 3550308},
                                {"xMun_E11", "SAO PAULO"},
                                {"UF_E12", "SP"},
                                {"CEP_E13", "01310100"},
                                {"idDest_B11a", 2},
                                {"vICMS_W04", "0"},
                                {"vICMSDeson_W04a", "0"},
                                {"vFCP_W04h", "0"},
                                {"vBCST_W05", "0"},
                                {"vST_W06", "0"},
                                {"vFCPST_W06a", "0"},
                                {"vFCPSTRet_W06b", "0"},
                                {"vProd_W07", "54442.00"},
                                {"vFrete_W08", "0"},
                                {"vSeg_W09", "0"},
                                {"vDesc_W10", "0"},
                                {"vII_W11", "0"},
                                {"vIPI_W12", "0"},
                                {"vIPIDevol_W12a", "0"},
                                {"vPIS_W13", "0"},
                                {"vCOFINS_W14", "0"},
                                {"vOutro_W15", "0"},
                                {"modFrete_X02", 9}});
        return r;
    }
    std::vector<LinhaTX2> itens(int id) override
    {
        // Extends the base item instead of building a new one, so the item id that
        // `declaracaoImportacao` looks for stays the same.
        std::vector<LinhaTX2> r = FonteMemoria::itens(id);
        for (LinhaTX2& l : r)
            acrescentar(l, {{"cEAN_I03", "SEM GTIN"},
                            {"vUnCom_I10a", "55.5531"},
                            {"cEANTrib_I12", "SEM GTIN"},
                            {"uTrib_I13", "KG"},
                            {"qTrib_I14", "980.0000"},
                            {"vUnTrib_I14a", "55.5531"},
                            {"indTot_I17b", 1},
                            {"modBC_N13", 3},
                            {"vBC_N15", "0.00"},
                            {"pICMS_N16", "0.00"},
                            {"vICMS_N17", "0.00"},
                            {"CST_Q06", "07"},
                            {"CST_S06", "07"}});
        return r;
    }
    std::optional<LinhaTX2> declaracaoImportacao(int idItem) override
    {
        // The base class decides which item has a declaration; an empty optional passes through
        // untouched, and the extra fields are added just when there is a row to extend.
        std::optional<LinhaTX2> di = FonteMemoria::declaracaoImportacao(idItem);
        if (di)
            acrescentar(*di, {{"dDesemb_I23", "2026-12-03"}, {"tpViaTransp_I23a", 7}, {"tpIntermedio_I23c", 1},
                              {"cExportador_I24", "EXP-1"}});
        return di;
    }
    void pagamento(QStringList& alvo, int) override
    {
        // The payment is written straight as TX2 lines, with the part opened and closed by hand.
        // The value equals the note's total of 54442.00.
        alvo << QStringLiteral("INCLUIRPARTE=YA") << QStringLiteral("tPag_YA02=15") << QStringLiteral("vPag_YA03=54442.00")
             << QStringLiteral("SALVARPARTE=YA");
    }
};

// What the tests need to know of a stored note. `situacao` takes the letters that the setters of
// `BancoMemoria` write: D in typing, P in processing, A authorised, G denied and C cancelled.
struct NotaBanco {
    QString situacao = QStringLiteral("D");
    int forma = 1;
    QString xml;
    QString protocolo;
};

struct BancoMemoria : BancoNFe {
    QMap<int, NotaBanco> notas;
    // Incremented before use, so the first batch of a scenario is 701.
    qint64 lote = 700;
    void setarSituacaoNFeProcessamento(int id) override { notas[id].situacao = QStringLiteral("P"); }
    void setarSituacaoNFeAutorizada(const TRetornoManager& r) override
    {
        // A return with another status changes nothing here; the flow has separate calls for
        // denied, cancelled and typing notes. Without this guard a refused note would end as
        // authorised.
        if (r.situacao != QLatin1String("A"))
            return;
        auto& n = notas[static_cast<int>(r.id_documento)];
        n.situacao = QStringLiteral("A");
        n.protocolo = r.protocolo;
    }
    void setarSituacaoNFeDigitacao(int id) override { notas[id].situacao = QStringLiteral("D"); }
    void setarSituacaoNFeDenegada(int id) override { notas[id].situacao = QStringLiteral("G"); }
    void setarSituacaoNFeCancelada(int id, const QString&, const QString&, const QString&) override
    {
        notas[id].situacao = QStringLiteral("C");
    }
    void setarFormaEmissao(int id, int forma, const QString&) override { notas[id].forma = forma; }
    void validaRegraTransportadora(int) override {}
    void gravarXmlNFe(int id, const QString& xml) override { notas[id].xml = xml; }
    void atualizarNumeracaoNota(NotaSelecionada&) override {}
    qint64 proximoLote() override { return ++lote; }
    QString descricaoSituacao(const QString& s) override { return QStringLiteral("Situação ") + s; }
    QStringList notasForaDaSituacao(const std::vector<NotaSelecionada>& sel, const QString& op) override
    {
        // Operation `E` accepts notes in D and the others accept notes in P; the numbers of the
        // notes that don't fit are returned. `value` reads without inserting, so an unknown id
        // counts as D and passes for `E`.
        QStringList r;
        for (const auto& n : sel)
            if (notas.value(n.id_nota_fiscal).situacao != (op == QLatin1String("E") ? QStringLiteral("D") : QStringLiteral("P")))
                r << n.numero_documento;
        return r;
    }
};

// One isolated run: fake manager, client, database, rows and flow, plus the messages the flow
// shows. The flow holds on to the manager, database and source it is given, so they are declared,
// and built, before it. The callbacks capture `this`, so a scenario must not be copied or moved.
struct Cenario {
    FakeEdocManager fake;
    ManagerEdoc manager;
    BancoMemoria banco;
    FonteCompleta fonte;
    FluxoNFe fluxo{manager, banco, fonte};
    QStringList log;
    QStringList avisos;

    explicit Cenario(const QString& delimitador = QStringLiteral("|"))
        : fake(delimitador)
    {
        // The client is pointed at the port the fake reports. Both ends get the same delimiter,
        // because the client splits the replies by it.
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("u");
        p.edoc_host = QStringLiteral("127.0.0.1");
        p.edoc_porta = QString::number(fake.porta());
        p.edoc_grupo = QStringLiteral("g");
        p.edoc_senha = QStringLiteral("s");
        p.edoc_delimitador = delimitador;
        p.cnpj = QStringLiteral("12345678000190");
        manager.configurar(p);
        // The colour becomes a text prefix, [R] for errors and [G] for success, so a single list
        // comparison checks the text, the colour and the order of the messages. Other colours get
        // no prefix.
        fluxo.exibirLog = [this](const QString& t, const QColor& c) {
            log << (c == kCorErro ? QStringLiteral("[R] ") : c == kCorSucesso ? QStringLiteral("[G] ") : QString()) + t;
        };
        fluxo.avisar = [this](const Aviso& a) { avisos << a.texto; };
    }
    // Puts each note in the database and in the selection with the same status, because the flow's
    // check reads the database. Calling it again with the same id sets that note's status anew,
    // but leaves its other fields as they were.
    std::vector<NotaSelecionada> selecao(std::initializer_list<int> ids, const QString& situacao = QStringLiteral("D"))
    {
        std::vector<NotaSelecionada> s;
        for (int id : ids) {
            banco.notas[id].situacao = situacao;
            s.push_back({id, QString::number(id), QStringLiteral("1"), situacao, chaveDe(id), QStringLiteral("1"), 1});
        }
        return s;
    }
};

QString ler(const QString& nome)
{
    QFile f(QString::fromStdString(talvo::test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + nome);
    // An EXPECT, since the fatal ASSERT can't be used in a function that returns a value. If the
    // file can't be opened, the text read is empty and the caller's comparison fails as well. The
    // file is opened without text conversion, so its line ends must be plain \n.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

// Compares the whole generated text with the golden file, so a tag that is missing, added or moved
// fails here. It uses the plain `FonteMemoria` rows, so a field added there must be carried into
// the golden file too.
TEST(EdocTX2, NoteTextMatchesTheLayoutOrder)
{
    FonteMemoria fonte;
    TNFe nfe;
    nfe.id_nota = 1001;
    gerarTX2NFe(fonte, nfe);
    // The generator fills in the key itself, taken from the row's identifier without its `NFe`
    // prefix.
    EXPECT_EQ(nfe.chave_acesso, chaveDe(1001));
    // The list has no final line end, so one is added to match the last line of the file.
    EXPECT_EQ(nfe.NFe.join(u'\n') + u'\n', ler(QStringLiteral("tx2_nfe_1001.txt")));
}

TEST(EdocTX2, WriterFrameEmailsAndHash)
{
    QStringList t;
    // Covers the writer's three rules in one row: `b` has no value and is skipped, the line break
    // and blanks in `c` fold to one space and are trimmed at the ends, and the last column never
    // becomes a tag.
    escreverTagsTX2(t, linha({"a", "b", "c", "chave"}, {{"a", "1"}, {"b", QVariant()}, {"c", " x\r\n  y "}, {"chave", 9}}));
    EXPECT_EQ(t, QStringList({"a=1", "c=x y"}));
    t.clear();
    // A row with nothing but its key column writes no lines at all.
    escreverTagsTX2(t, linha({"so_chave"}, {{"so_chave", 1}}));
    EXPECT_TRUE(t.isEmpty());
    // `t` is still empty here, so the batch number becomes its first line. The next check shows
    // the format line after it and CRLF at the end of each line, the last one included.
    EXPECT_EQ(incluirNumeroLote(t, 42), 42);
    EXPECT_EQ(textoTX2(t << QStringLiteral("Formato=tx2")), QStringLiteral("NumLote=42\r\nFormato=tx2\r\n"));

    // One set of addresses and the lines expected from the NF-e writer and from the NFS-e writer
    // for it.
    struct Caso {
        EmailsNota e;
        QStringList nfe;
        QStringList nfse;
    };
    const QString assunto = QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : 7");
    const QString texto = QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ");
    const QString assuntoS = QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 7");
    const QString textoS = QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
    // The members are the recipient, the note's number and a copy address. A blank copy address
    // gives no EmailCCo tag, a blank recipient lets the copy address take its place, and with both
    // blank nothing is written, not even the subject. NFS-e turns the commas between addresses
    // into semicolons and has no AnexaPDF line.
    const std::vector<Caso> casos{
        {{"a@x,b@x", "7", "t@y"}, {"EmailDestinatario=a@x,b@x", "EmailCCo=t@y", assunto, texto, "AnexaPDF=1"},
         {"EmailDestinatario=a@x;b@x", "EmailCCo=t@y", assuntoS, textoS}},
        {{"a@x", "7", " "}, {"EmailDestinatario=a@x", assunto, texto, "AnexaPDF=1"}, {"EmailDestinatario=a@x", assuntoS, textoS}},
        {{"", "7", "t@y,u@y"}, {"EmailDestinatario=t@y,u@y", assunto, texto, "AnexaPDF=1"},
         {"EmailDestinatario=t@y;u@y", assuntoS, textoS}},
        {{" ", "7", ""}, {}, {}},
    };
    for (const auto& c : casos) {
        QStringList a, b;
        incluirEmailTX2NFe(a, c.e);
        incluirEmailTX2NFSe(b, c.e);
        EXPECT_EQ(a, c.nfe);
        EXPECT_EQ(b, c.nfse);
    }
    // Base64 of SHA-1("CSRT" + key), computed apart: printf 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO<key>' | sha1sum | xxd -r -p | base64
    EXPECT_EQ(hashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"),
                       QStringLiteral("41180678393592000146558900000006041028190697")),
              QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));
    // Series 1 is refused for an issuer who is a natural person and 920 is accepted. With the flag
    // off, the same series 1 passes, so the check depends on the kind of issuer and not on the
    // series alone.
    EXPECT_THROW(validaSerieEmitentePessoaFisica(QStringLiteral("1"), true), ErroManager);
    EXPECT_NO_THROW(validaSerieEmitentePessoaFisica(QStringLiteral("920"), true));
    EXPECT_NO_THROW(validaSerieEmitentePessoaFisica(QStringLiteral("1"), false));
}

// One batch of five notes, each with a different answer, shows that a return is matched to its own
// note and that a refused note doesn't stop the ones after it. Note 1001 gets no prepared answer,
// so the fake judges it by its content and authorises it.
TEST(EdocEnvio, BatchAppliesEachReturnedStatusToItsNote)
{
    Cenario c;
    DocumentoManager denegada;
    denegada.situacao = QStringLiteral("DENEGADA");
    denegada.cstat = QStringLiteral("110");
    denegada.motivo = QStringLiteral("Uso Denegado");
    DocumentoManager rejeitada;
    rejeitada.situacao = QStringLiteral("REJEITADA");
    rejeitada.cstat = QStringLiteral("225");
    rejeitada.motivo = QStringLiteral("Falha no Schema XML");
    DocumentoManager duplicidade;
    duplicidade.situacao = QStringLiteral("REJEITADA");
    duplicidade.cstat = QStringLiteral("204");
    duplicidade.motivo = QStringLiteral("Duplicidade de NF-e");
    DocumentoManager cancelada;
    cancelada.situacao = QStringLiteral("CANCELADA");
    cancelada.cstat = QStringLiteral("101");
    cancelada.motivo = QStringLiteral("Cancelamento homologado");
    // The answers are filed under the access key, so they must be set before the send and with the
    // same ids as the selection.
    c.fake.definir(chaveDe(1002), denegada);
    c.fake.definir(chaveDe(1003), rejeitada);
    c.fake.definir(chaveDe(1004), duplicidade);
    c.fake.definir(chaveDe(1005), cancelada);
    auto sel = c.selecao({1001, 1002, 1003, 1004, 1005});
    ASSERT_TRUE(c.fluxo.transmitirNFe(sel));

    EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("A"));
    EXPECT_TRUE(c.banco.notas[1001].xml.startsWith(QStringLiteral("<nfeProc")));
    EXPECT_TRUE(c.banco.notas[1001].xml.endsWith(QStringLiteral("</nfeProc>")));
    EXPECT_EQ(c.banco.notas[1002].situacao, QStringLiteral("G"));
    // An ordinary rejection brings the note back to typing, where it can be corrected and sent
    // again.
    EXPECT_EQ(c.banco.notas[1003].situacao, QStringLiteral("D"));
    // Code 204 is a rejection too, but it says the authority already has the note. It therefore
    // stays in processing, to be resolved, instead of going back to typing like note 1003.
    EXPECT_EQ(c.banco.notas[1004].situacao, QStringLiteral("P"));
    EXPECT_EQ(c.banco.notas[1005].situacao, QStringLiteral("C"));
    // The rejected note that returned to typing is removed from the manager; the duplicate is not,
    // though its status there is REJEITADA as well.
    EXPECT_EQ(c.fake.descartadas(), QStringList{chaveDe(1003)});
    const auto lotes = c.fake.lotes();
    ASSERT_EQ(lotes.size(), 1);
    // The counter starts at 700 and is raised before use. A single batch number with five notes
    // proves they went in one send.
    EXPECT_EQ(lotes.firstKey(), QStringLiteral("701"));
    EXPECT_EQ(lotes.first().size(), 5);
    // The full list is compared, so the order counts as well: assembling, sending, then one line
    // per note in the order of the selection. Refusals carry the code and two spaces before the
    // reason, successes the reason alone, and an empty line closes the list.
    EXPECT_EQ(c.log, QStringList({
                         "Montando lote de envio NFe...",
                         "NFe 1001 adicionado ao lote.",
                         "NFe 1002 adicionado ao lote.",
                         "NFe 1003 adicionado ao lote.",
                         "NFe 1004 adicionado ao lote.",
                         "NFe 1005 adicionado ao lote.",
                         "Enviando Lote...aguardando retorno da SEFAZ",
                         "Processando retorno...",
                         "[G] NFe: 1001 : Autorizado o uso da NF-e",
                         "[R] NFe: 1002 : Código 110  Uso Denegado",
                         "[R] NFe: 1003 : Código 225  Falha no Schema XML",
                         "[R] NFe: 1004 : Código 204  Duplicidade de NF-e",
                         "[G] NFe: 1005 : Cancelamento homologado",
                         "",
                     }));
}

// Each refusal is checked for its message and for leaving the notes, or the manager, untouched. A
// refusal that came after the first status change would leave notes stuck in processing with
// nothing sent.
TEST(EdocEnvio, RefusalsBeforeAnyNoteChanges)
{
    Cenario c;
    std::vector<NotaSelecionada> vazia;
    EXPECT_FALSE(c.fluxo.transmitirNFe(vazia));
    EXPECT_EQ(c.avisos, QStringList{QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")});

    c.avisos.clear();
    std::vector<NotaSelecionada> muitas;
    // Each pass selects a single note and keeps it, which gives 51 valid notes, one above the
    // limit.
    for (int i = 0; i < 51; ++i)
        muitas.push_back(c.selecao({2000 + i}).front());
    EXPECT_FALSE(c.fluxo.transmitirNFe(muitas));
    EXPECT_EQ(c.avisos, QStringList{QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s")});
    // With one note less the selection is exactly 50, which is still accepted: the limit is
    // inclusive.
    muitas.pop_back();
    c.avisos.clear();
    EXPECT_TRUE(c.fluxo.validarOperacaoNFe(muitas, QStringLiteral("E")));
    // Checking a selection is a local matter, so up to here the manager has received no request.
    EXPECT_EQ(c.fake.servidor().requestCount(), 0u);

    // One note in typing and one in processing: a single note in the wrong status refuses the
    // whole selection.
    auto mista = c.selecao({3001});
    mista.push_back(c.selecao({3002}, QStringLiteral("P")).front());
    EXPECT_FALSE(c.fluxo.transmitirNFe(mista));
    EXPECT_EQ(c.avisos.last(), QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento."));

    // Form 5 is a contingency and `motivoContingencia` is still empty, so the send stops before
    // the note's status or form is stored.
    c.fluxo.forma = TFormaEmissao{5, QStringLiteral("FS-DA"), {}};
    auto uma = c.selecao({3003});
    EXPECT_FALSE(c.fluxo.transmitirNFe(uma));
    EXPECT_EQ(c.avisos.last(), QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    EXPECT_EQ(c.banco.notas[3003].situacao, QStringLiteral("D"));

    // Purchase-order tab: an incoming and a return note together are refused.
    c.fluxo.forma = TFormaEmissao{1, QStringLiteral("Normal"), {}};
    c.fluxo.aba = AbaEdoc::OrdemCompra;
    auto ordem = c.selecao({3004, 3005});
    // The selection comes with both notes of one type; changing the first to 0 makes the mixed
    // pair that this tab refuses.
    ordem[0].tipo_documento = 0;
    // Unlike the refusals above, this one returns true. What shows that nothing was sent is the
    // message, the unchanged status and the empty batch list below, so a caller can't rely on the
    // result alone here.
    EXPECT_TRUE(c.fluxo.transmitirNFe(ordem));
    EXPECT_EQ(c.avisos.last(), QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a Nota de Devolução!"));
    EXPECT_EQ(c.banco.notas[3004].situacao, QStringLiteral("D"));
    EXPECT_TRUE(c.fake.lotes().isEmpty());
}

// The status left on the note depends on how far the send got. Before the batch is assembled the
// note stays D; once it is in the batch it stays P, because the manager may have received it.
TEST(EdocEnvio, ManagerErrorsAndTimeOutsEndTheSendInRed)
{
    {
        Cenario c;
        // The mode is asked before the batch is assembled, so this failure leaves the note in
        // typing. The log gets an empty red line and then the exception's class and text.
        c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/modo"), QStringLiteral("EspdManConfigException"), QStringLiteral("Sem configuração"));
        auto sel = c.selecao({1001});
        EXPECT_FALSE(c.fluxo.transmitirNFe(sel));
        EXPECT_EQ(c.log, QStringList({"[R] ", "[R] EspdManConfigException Sem configuração"}));
        EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("D"));
    }
    {
        Cenario c;
        // With automatic numbering active at the manager the flow refuses to send, and again
        // before the note's status changes.
        c.fake.setNumeracaoAutomatica(true);
        auto sel = c.selecao({1001});
        EXPECT_FALSE(c.fluxo.transmitirNFe(sel));
        EXPECT_EQ(c.log.last(), QStringLiteral("[R] Atenção! Operação não permitida!\r    O ducumento NF-e está com numeração\r      automática ativa no ManagerEdoc."));
        EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("D"));
    }
    {
        // The post fails: notes already in the batch stay P, to be resolved later.
        Cenario c;
        c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/envia"), QStringLiteral("EspdManLoteException"), QStringLiteral("Lote inválido"));
        auto sel = c.selecao({1001, 1002});
        EXPECT_FALSE(c.fluxo.transmitirNFe(sel));
        EXPECT_EQ(c.log.last(), QStringLiteral("[R] EspdManLoteException Lote inválido"));
        EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("P"));
        EXPECT_EQ(c.banco.notas[1002].situacao, QStringLiteral("P"));
    }
    {
        Cenario c;
        // The client gives up after 300 ms while the fake holds the consult's answer for 2000 ms.
        // The margin is wide so that a slow machine doesn't change the outcome.
        c.manager.tempoTotalMs = 300;
        c.fake.atraso(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), 2000);
        auto sel = c.selecao({1001});
        EXPECT_FALSE(c.fluxo.transmitirNFe(sel));
        // The limit of 300 ms is shown as 1 second, so the message never speaks of 0 seconds here.
        // `endsWith` leaves room for the prefix in front of it.
        EXPECT_TRUE(c.log.last().endsWith(QStringLiteral("O Gerenciador e-Doc não respondeu em 1 segundos. Verifique o serviço e tente novamente.")))
            << c.log.last().toStdString();
        // The send itself went through and the later consult failed, so the note stays in
        // processing and has no XML yet.
        EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("P"));
        EXPECT_TRUE(c.banco.notas[1001].xml.isEmpty());
    }
}

TEST(EdocEnvio, BatchConsultCutsTheKeyAtTheConfiguredDelimiterAndSkipsStrangeLines)
{
    Cenario c(QStringLiteral(";"));
    // The prepared reply mixes lines the flow has to pass over, namely a key outside the
    // selection, a line without the delimiter and an empty one, with one good line for note 1001.
    // That line comes last, which proves that the strange ones don't end the reading. Its last
    // field, the XML, is empty.
    c.fake.respostaLote({QStringLiteral("1;") + chaveDe(9999) + QStringLiteral(";100;Autorizado;AUTORIZADA"),
                         QStringLiteral("linha sem delimitador"), QString(),
                         QStringLiteral("135;") + chaveDe(1001)
                             + QStringLiteral(";100;Autorizado o uso da NF-e;AUTORIZADA;S;;;18/12/2026 10:00:00;1001;1;")});
    // Note 1002 is sent too but has no line in the reply.
    auto sel = c.selecao({1001, 1002});
    ASSERT_TRUE(c.fluxo.transmitirNFe(sel));
    EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("A"));
    // The protocol is the line's first field. Taking 135 and not 1 shows that the line of the
    // other key wasn't applied to this note.
    EXPECT_EQ(c.banco.notas[1001].protocolo, QStringLiteral("135"));
    // No XML in the line: fetched from the manager.
    EXPECT_TRUE(c.banco.notas[1001].xml.contains(chaveDe(1001)));
    // A note the reply doesn't mention keeps its processing status; silence is taken neither as a
    // refusal nor as an authorisation.
    EXPECT_EQ(c.banco.notas[1002].situacao, QStringLiteral("P"));
}

TEST(EdocEnvio, ContingencyAndEpec)
{
    {
        Cenario c;
        c.fluxo.forma = TFormaEmissao{5, QStringLiteral("FS-DA"), {}};
        // With the reason filled in, the same form that `RefusalsBeforeAnyNoteChanges` sees
        // refused is now sent.
        c.fluxo.motivoContingencia = QStringLiteral("Falha de comunicação");
        DocumentoManager fsda;
        fsda.situacao = QStringLiteral("REGISTRADA");
        fsda.cstat = QStringLiteral("999");
        fsda.motivo = QStringLiteral("Registrada em contingência");
        c.fake.definir(chaveDe(1001), fsda);
        auto sel = c.selecao({1001});
        ASSERT_TRUE(c.fluxo.transmitirNFe(sel)) << c.log.join(u'\n').toStdString();
        // A note registered in contingency is reported in green but is not authorised yet: it
        // stays in processing, and the emission form is stored with it.
        EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("P"));
        EXPECT_EQ(c.banco.notas[1001].forma, 5);
            EXPECT_TRUE(c.log.contains(QStringLiteral("[G] NFe: 1001 : NFe emitida em Contingência FS-DA")));
    }
    {
        // An EPEC note back in processing is discarded and sent once more ignoring the mode.
        Cenario c;
        c.fluxo.forma = TFormaEmissao{4, QStringLiteral("EPEC"), {}};
        c.fluxo.motivoContingencia = QStringLiteral("SEFAZ fora");
        // The digit after the nine-digit number is the emission form: 4 here, where `chaveDe` has
        // 1. That makes it a different key for the same note 1001, so it replaces the selection's
        // key below.
        const QString chave = QStringLiteral("50261212345678000190550010000010014000010010");
        // The line says RECEBIDA with code 468, the pair that makes the flow discard the note and
        // try again.
        c.fake.respostaLote({QStringLiteral("1|") + chave + QStringLiteral("|468|Rejeicao EPEC|RECEBIDA|N||||1001|1|")});
        DocumentoManager epec;
        epec.situacao = QStringLiteral("RECEBIDA");
        c.fake.definir(chave, epec); // the manager holds the note under its EPEC key
        auto sel = c.selecao({1001});
        sel[0].chave_acesso = chave;
        ASSERT_TRUE(c.fluxo.transmitirNFe(sel)) << c.log.join(u'\n').toStdString();
        // The discard must come before the new send, as the manager would otherwise still hold the
        // note under this key.
        EXPECT_EQ(c.fake.descartadas(), QStringList{chave});
        // Two batch numbers, the first send and one repeat. The count also guards against a loop,
        // since the note is still not authorised after the second send.
        EXPECT_EQ(c.fake.lotes().size(), 2);
        EXPECT_TRUE(c.log.contains(QStringLiteral("Envio NFe...")));
        // A warning added to the usual refusal text. The log entry is compared whole, so the
        // leading \r is part of what is expected.
        const QString advertencia = QStringLiteral("\rPor Favor Aguarde o Compartilhamento do Evento EPEC pela Sefaz Nacional e Realize a Trasmissão da NFe Novamente.");
        EXPECT_TRUE(c.log.contains(QStringLiteral("[R] NFe: 1001 : Código 468  Rejeicao EPEC") + advertencia)) << c.log.join(u'\n').toStdString();
        EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("P"));
    }
}

// Resolving asks the manager about each note in processing and settles it by the answer. The three
// notes take different ways: authorised in the meantime, without a key, and still only received at
// the manager.
TEST(EdocEnvio, ResolveSettlesNotesInProcessing)
{
    Cenario c;
    auto sel = c.selecao({1001, 1002, 1003}, QStringLiteral("P"));
    // Without a key there is nothing to ask the manager for, so this note goes back to typing.
    sel[1].chave_acesso.clear();
    DocumentoManager recebida;
    recebida.situacao = QStringLiteral("RECEBIDA");
    recebida.motivo = QStringLiteral("Lote recebido");
    c.fake.definir(chaveDe(1001), DocumentoManager{}); // sent before, authorised meanwhile
    c.fake.definir(chaveDe(1003), recebida);
    // The failure is set on the resolve call alone, so the consult still answers RECEBIDA for note
    // 1003. The text matters: the flow treats an expired certificate differently from other
    // errors.
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), QStringLiteral("EspdManException"),
                   QStringLiteral("Certificado vencido em 01/12/2026"));
    c.fluxo.resolverSelecao(sel);
    EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("A"));
    EXPECT_EQ(c.banco.notas[1002].situacao, QStringLiteral("D"));
    EXPECT_EQ(c.banco.notas[1003].situacao, QStringLiteral("D"));
    // The expired certificate keeps the note at the manager.
    EXPECT_TRUE(c.fake.descartadas().isEmpty());
    EXPECT_TRUE(c.log.contains(QStringLiteral("[R] EspdManException Certificado vencido em 01/12/2026")));
    EXPECT_TRUE(c.log.contains(QStringLiteral("NFe Resolvida!!")));

    // The same note and the same exception class, with another text. Now the note is discarded at
    // the manager, which shows that the certificate message alone made the difference above. In
    // both scenarios it ends in typing.
    Cenario d;
    auto outra = d.selecao({1003}, QStringLiteral("P"));
    d.fake.definir(chaveDe(1003), recebida);
    d.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), QStringLiteral("EspdManException"), QStringLiteral("Falha"));
    d.fluxo.resolverSelecao(outra);
    EXPECT_EQ(d.fake.descartadas(), QStringList{chaveDe(1003)});
    EXPECT_EQ(d.banco.notas[1003].situacao, QStringLiteral("D"));
}

// A note the authority's schema refuses is rejected by the manager, never authorised.
TEST(EdocEnvio, ANoteWithoutItsMandatoryGroupsIsRejected)
{
    Cenario c;
    // Differs from the complete source in one point, the payment group, so the rejection can have
    // no other cause.
    struct SemPagamento : FonteCompleta {
        void pagamento(QStringList&, int) override {}
    } semPagamento;
    // A second flow over the scenario's manager and database, because the scenario's own flow is
    // bound to `fonte`. The log callback is copied, so its messages still end in `c.log`.
    FluxoNFe fluxo{c.manager, c.banco, semPagamento};
    fluxo.exibirLog = c.fluxo.exibirLog;
    auto sel = c.selecao({1001});
    // True means that the exchange with the manager was completed, not that the note was accepted;
    // the outcome has to be read from the note's status.
    ASSERT_TRUE(fluxo.transmitirNFe(sel));
    const DocumentoManager d = c.fake.documento(chaveDe(1001));
    EXPECT_EQ(d.situacao, QStringLiteral("REJEITADA"));
    EXPECT_EQ(d.cstat, QStringLiteral("225"));
    // The validator complains about the element it found, `infAdic`, and names the one it expected
    // before it, `pag`. The text in front of the colon is left out of the comparison.
    EXPECT_TRUE(d.falhaEsquema.endsWith(
        QStringLiteral(": Element '{http://www.portalfiscal.inf.br/nfe}infAdic': This element is not expected. "
                       "Expected is ( {http://www.portalfiscal.inf.br/nfe}pag ).")))
        << d.falhaEsquema.toStdString();
    EXPECT_EQ(c.banco.notas[1001].situacao, QStringLiteral("D"));
    EXPECT_TRUE(c.log.contains(QStringLiteral("[R] NFe: 1001 : Código 225  Rejeição: Falha no Schema XML da NFe")))
        << c.log.join(u'\n').toStdString();
}

TEST(EdocEnvio, CancellationReplyGivesTheMessageAndTheNotesConsult)
{
    // The manager remembers what it sent and cancelled.
    Cenario c;
    // The steps build on each other: the note must be authorised before it can be cancelled, and
    // cancelled before the second cancellation can be refused.
    auto sel = c.selecao({1001});
    ASSERT_TRUE(c.fluxo.transmitirNFe(sel));
    ASSERT_EQ(c.banco.notas[1001].situacao, QStringLiteral("A")) << c.fake.documento(chaveDe(1001)).falhaEsquema.toStdString();
    // A justification shorter than the authority's 15 characters fails the event's schema:
    // the manager answers the schema rejection and the note stays authorised.
    EXPECT_EQ(c.manager.nfeCancela(chaveDe(1001), QStringLiteral("Erro"), QStringLiteral("1"), QStringLiteral("g")),
              QStringLiteral("OK|215|Rejeição: Falha no schema XML"));
    // `OK` at the start of the reply means that the manager answered. The code after it tells the
    // outcome, and with 215 the note is not cancelled.
    EXPECT_EQ(c.fake.documento(chaveDe(1001)).situacao, QStringLiteral("AUTORIZADA"));
    // The fake records refused events as well, which is why the accepted one further down is the
    // second, at index 1.
    ASSERT_EQ(c.fake.eventos().size(), 1);
    EXPECT_TRUE(c.fake.eventos()[0].falhaEsquema.contains(
        QStringLiteral("Element '{http://www.portalfiscal.inf.br/nfe}xJust': [facet 'minLength']")))
        << c.fake.eventos()[0].falhaEsquema.toStdString();
    // This text has 23 characters, above the minimum of 15. Its `&` tests the escaping: left as it
    // is, it would make the event's XML invalid.
    const QString resposta = c.manager.nfeCancela(chaveDe(1001), QStringLiteral("Erro na emissão & valor"), QStringLiteral("1"),
                                                  QStringLiteral("g"));
    TRetornoManager r;
    // The function returns the message for the user and fills `r` with the note's state. The
    // cancelled status, its description and the cancellation protocol checked below are not in a
    // plain code and message pair.
    EXPECT_EQ(c.fluxo.validaRetornoCancelamento(resposta, chaveDe(1001), r, 1001),
              QStringLiteral("Evento registrado e vinculado a NF-e"));
    EXPECT_EQ(r.situacao, QStringLiteral("C"));
    ASSERT_EQ(c.fake.eventos().size(), 2);
    EXPECT_EQ(c.fake.eventos()[1].falhaEsquema, QString());
    EXPECT_TRUE(c.fake.eventos()[1].xml.contains(QStringLiteral("<xJust>Erro na emissão &amp; valor</xJust>")));
    // The description comes from the database's `descricaoSituacao`, which answers with the letter
    // it is given.
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("Situação C"));
    EXPECT_EQ(r.id_documento, 1001);
    EXPECT_FALSE(r.protocoloCancelamento.isEmpty());

    // A consult now finds it cancelled, and cancelling it again is refused; a key the manager
    // never received is not found.
    const TRetornoManager consulta = c.fluxo.consultarNFe(chaveDe(1001), 1001);
    EXPECT_EQ(consulta.situacao, QStringLiteral("C"));
    EXPECT_EQ(consulta.codigoRetorno, QStringLiteral("101"));
    EXPECT_FALSE(consulta.dataCancelamento.isEmpty());
    // `De novo` has seven characters and would also fail the schema, yet the answer is 218: the
    // note's state is checked before the event's schema.
    EXPECT_EQ(c.manager.nfeCancela(chaveDe(1001), QStringLiteral("De novo"), QStringLiteral("1"), QStringLiteral("g")),
              QStringLiteral("OK|218|Rejeição: NF-e já está cancelada na base de dados da SEFAZ"));
    // Failures use another shape of reply: `EXCEPTION`, the class and the text, where an answered
    // request starts with `OK` and a code.
    EXPECT_EQ(c.manager.nfeConsultaChave(chaveDe(1002)),
              QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|Nenhum documento encontrado para a chave ") + chaveDe(1002));

    // A CT-e's cancellation is checked against the CT-e event's schemas the same way.
    const QString cte = QStringLiteral("50261212345678000195570010000004561000004565");
    c.fake.definir(cte, talvo::test::DocumentoManager{}); // a CT-e the manager authorised
    EXPECT_EQ(c.manager.cteCancela(cte, QStringLiteral("Erro"), QStringLiteral("-04:00"), QStringLiteral("1"), QStringLiteral("g")),
              QStringLiteral("OK|215|Rejeição: Falha no schema XML"));
    // The namespace ends in `cte`, so the event was checked against the CT-e schema and not the
    // NF-e one. `last()` is used because the NF-e events are in the same list.
    EXPECT_TRUE(c.fake.eventos().last().falhaEsquema.contains(
        QStringLiteral("Element '{http://www.portalfiscal.inf.br/cte}xJust': [facet 'minLength']")))
        << c.fake.eventos().last().falhaEsquema.toStdString();
    // Long enough at 28 characters. The success message speaks of an NF-e for a CT-e too, so
    // callers should go by the code 135.
    EXPECT_EQ(c.manager.cteCancela(cte, QStringLiteral("Frete lançado em duplicidade"), QStringLiteral("-04:00"), QStringLiteral("1"),
                                   QStringLiteral("g")),
              QStringLiteral("OK|135|Evento registrado e vinculado a NF-e"));
    EXPECT_EQ(c.fake.eventos().last().falhaEsquema, QString());
    EXPECT_TRUE(c.fake.eventos().last().xml.contains(QStringLiteral("<dhEvento>")));
}

// Every group the window's own writers add, on a note the manager converts, signs and checks
// against the authority's schema: a fuel item with two origins, an export with drawback,
// a card payment with its intermediary and two authorised readers.
TEST(EdocEnvio, TheWindowsGroupsPassTheSchema)
{
    // Overrides the hooks that `FonteCompleta` leaves at their defaults and adds the fields these
    // groups depend on. The shared writers are called here with rows made by hand, so what is
    // tested is their output and its place in the note.
    struct FonteGrupos : FonteCompleta {
        std::vector<LinhaTX2> cabecalho(int id) override
        {
            std::vector<LinhaTX2> r = FonteCompleta::cabecalho(id);
            acrescentar(r.front(), {{"indIntermed_b25c", 1}});
            // `indPres_B25b` appears twice in this row, first without a value and then with the 9
            // added by `FonteCompleta`. `lastIndexOf` picks the filled one; changing the first
            // instead would write the tag twice.
            r.front().valores[r.front().nomes.lastIndexOf(QStringLiteral("indPres_B25b"))] = 2; // at a distance: the intermediary counts
            return r;
        }
        std::vector<LinhaTX2> itens(int id) override
        {
            std::vector<LinhaTX2> r = FonteCompleta::itens(id);
            acrescentar(r.front(), {{"cProdANP_LA02", "820101034"}, {"descANP_LA03", "OLEO DIESEL B S10 - COMUM"},
                                    {"UFCons_LA06", "MS"}});
            return r;
        }
        void autXml(QStringList& alvo, int) override
        {
            for (const auto& [campo, valor] : {std::pair{"CNPJ_GA02", "11222333000181"}, std::pair{"CPF_GA03", "12345678909"}}) {
                // Each reader has a part of its own, opened and closed around a single tag, with
                // either a CNPJ or a CPF. The order of the pairs is the order expected in the XML
                // below.
                alvo << QStringLiteral("INCLUIRPARTE=AUTXML");
                escreverTagsTX2(alvo, linha({campo, "0 chave"}, {{campo, valor}}));
                alvo << QStringLiteral("SALVARPARTE=AUTXML");
            }
        }
        void drawback(QStringList& alvo, int) override
        {
            gerarTagsExportacaoItem(
                alvo, {linha({"nRE_I53", "chNFe_I54", "qExport_I55", "0 chave"},
                             {{"nRE_I53", "261234567890"}, {"chNFe_I54", chaveDe(77)}, {"qExport_I55", "980.0000"}})},
                QStringLiteral("20261234567"));
        }
        void combustivel(QStringList& alvo, int) override
        {
            // Two origins, one domestic and one imported, whose shares of 60 and 40 make up 100
            // percent.
            const QStringList n{"indImport_LA19", "cUFOrig_LA20", "pOrig_LA21", "0 chave"};
            gerarTagsOrigemCombustivelItem(
                alvo, {linha(n, {{"indImport_LA19", 0}, {"cUFOrig_LA20", 50}, {"pOrig_LA21", "60.0000"}}),
                       linha(n, {{"indImport_LA19", 1}, {"cUFOrig_LA20", 35}, {"pOrig_LA21", "40.0000"}})});
        }
        void pagamento(QStringList& alvo, int) override
        {
            ContextoPagamentoNFe c;
            // The dates are fixed and not taken from the clock, so the result doesn't depend on
            // the day of the run. Today is well after the start of validity, so the intermediary's
            // group is written.
            c.vigencia = QDate(2021, 4, 5);
            c.hoje = c.dataServidor = QDate(2026, 12, 18);
            const QStringList ya{"TPAG_YA02", "VPAG_YA03", "TPINTEGRA_YA04A", "TBAND_YA06", "CAUT_YA07", "0 chave"};
            const QStringList yb{"CNPJ_YB02", "idCadIntTran_YB03", "0 chave"};
            const QString erro = gerarTagsPagamentoNFe(
                alvo, true,
                {linha(ya, {{"TPAG_YA02", "03"}, {"VPAG_YA03", "54442.00"}, {"TPINTEGRA_YA04A", 2},
                            {"TBAND_YA06", bandeiraCartaoNFe(QStringLiteral("American Express"))}, {"CAUT_YA07", "A1B2C3"}})},
                linha(yb, {{"CNPJ_YB02", "11222333000181"}, {"idCadIntTran_YB03", "LOJA7"}}), c);
            // The writer reports a problem as text; an empty string means the payment was
            // accepted.
            EXPECT_EQ(erro, QString());
        }
    } fonte;
    FakeEdocManager fake;
    TNFe nfe;
    nfe.id_nota = 1001;
    gerarTX2NFe(fonte, nfe);
    const QString tx2 = textoTX2(nfe.NFe);
    // Checked in the TX2 first, so that a group its writer left out is told apart from one lost
    // later in the conversion to XML.
    for (const char* grupo : {"INCLUIRPARTE=YB", "TBAND_YA06=03", "nDraw_I51=20261234567", "INCLUIRPARTE=LA18",
                              "CPF_GA03=12345678909"})
        EXPECT_TRUE(nfe.NFe.contains(QString::fromLatin1(grupo))) << grupo;
    // The text goes straight to the fake, without the flow or the client, so the two header lines
    // the flow would add are put in front by hand. The batch number 1001 comes back in the reply.
    const QString resposta = fake.enviar(QStringLiteral("NumLote=1001\r\nFormato=tx2\r\n") + tx2);
    EXPECT_EQ(resposta, QStringLiteral("OK|1001")) << resposta.toStdString();
    const DocumentoManager d = fake.documento(nfe.chave_acesso);
    EXPECT_EQ(d.falhaEsquema, QString());
    EXPECT_EQ(d.situacao, QStringLiteral("AUTORIZADA"));
    // The pieces run over several tags without blanks between them, so they check the nesting and
    // the order of the elements as well as the values.
    for (const char* xml : {"<autXML><CNPJ>11222333000181</CNPJ></autXML><autXML><CPF>12345678909</CPF></autXML>",
                            "<detExport><nDraw>20261234567</nDraw><exportInd><nRE>261234567890</nRE>",
                            "<origComb><indImport>0</indImport><cUFOrig>50</cUFOrig><pOrig>60.0000</pOrig></origComb>",
                            "<tBand>03</tBand>", "<infIntermed><CNPJ>11222333000181</CNPJ><idCadIntTran>LOJA7</idCadIntTran>"})
        EXPECT_TRUE(d.xml.contains(QString::fromLatin1(xml))) << xml;
}

namespace {

// The TX2 with the field's value replaced.
QString comCampo(QString tx2, const QString& campo, const QString& valor)
{
    // The name must stand at the start of the text or right after a line end, so a field whose
    // name merely ends in the same letters is not touched. The value runs up to the next \r.
    const QRegularExpression linha(QStringLiteral("(^|\\r\\n)%1=[^\\r]*").arg(QRegularExpression::escape(campo)));
    // A field without a value has no line in the TX2, so it can't be replaced. This check reports
    // that, where the text would otherwise come back unchanged and the case would test nothing.
    EXPECT_TRUE(linha.match(tx2).hasMatch()) << campo.toStdString();
    // `\1` puts back the line end that the pattern consumed; without it the field would be joined
    // to the line before.
    return tx2.replace(linha, QStringLiteral("\\1") + campo + u'=' + valor);
}

// The TX2 with its key's `parte` at `pos` (ID and cDV follow it).
QString comChave(const QString& tx2, const QString& chave, int pos, const QString& parte, QString* nova)
{
    // Keeps the length at 43 before the digit is added. With `pos` 35 and eight characters nothing
    // is left after the part (43 - 35 - 8 = 0); with `pos` 2 and four characters the other 37
    // follow.
    const QString k = chave.left(pos) + parte + chave.mid(pos + parte.size(), 43 - pos - parte.size());
    *nova = k + QString::number(fiscalkit::accessKeyDigit(k.toStdString()));
    // The identifier and the separate digit field must both show the new key, or the note would be
    // refused for the mismatch and not for what the case is about.
    return comCampo(comCampo(tx2, QStringLiteral("ID_A03"), QStringLiteral("NFe") + *nova), QStringLiteral("cDV_B23"), nova->right(1));
}

} // namespace

// The manager refuses what the authority refuses: a note sent again (the first stays authorised),
// its number under another key, a date ahead of the clock, a referenced key whose digit is
// wrong and an exit CFOP on an entry note.
TEST(EdocEnvio, RepeatsAndDatesTheManagerRefuses)
{
    FonteCompleta fonte;
    TNFe nfe;
    nfe.id_nota = 1001;
    gerarTX2NFe(fonte, nfe);
    const QString tx2 = textoTX2(nfe.NFe);
    const QString chave = nfe.chave_acesso;
    // 400 days ahead, moved back four hours so that the time agrees with the -04:00 written after
    // it by hand.
    const QDateTime adiante = QDateTime::currentDateTimeUtc().addDays(400).addSecs(-4 * 3600);
    QString outra, futura;
    // The number stays 1001 and the random code changes, in its own field and in the key at
    // position 35. The result is a second key for the same number.
    const QString outroCodigo = comChave(comCampo(tx2, QStringLiteral("cNF_B03"), QStringLiteral("00001002")), chave, 35,
                                         QStringLiteral("00001002"), &outra);
    // Year and month are part of the key, at position 2, so they move together with the emission
    // date.
    const QString datada = comChave(comCampo(tx2, QStringLiteral("dhEmi_B09"),
                                             adiante.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QStringLiteral("-04:00")),
                                    chave, 2, adiante.toString(QStringLiteral("yyMM")), &futura);
    QString refErrada = chaveDe(900);
    // Raises the check digit by one, with 9 turning to 0. The 43 digits before it stay the same,
    // so the new digit can't be right.
    refErrada[43] = QChar(u'0' + (refErrada.at(43).digitValue() + 1) % 10);
    // `chave` is the key under which the answer is looked up: the new one where the case changes
    // the key, otherwise the sound note's. The type and the referenced key are not part of the
    // note's own key, so the last two cases keep it.
    const struct {
        const char* nome;
        bool antes; // the sound note sent first, in batch 1
        QString tx2;
        QString chave;
        QString cstat;
        QString motivo;
    } casos[] = {
        {"a nota correta", false, tx2, chave, "100", "Autorizado o uso da NF-e"},
        {"a mesma nota duas vezes", true, tx2, chave, "204", "Rejeição: Duplicidade de NF-e"},
        {"o numero com outra chave", true, outroCodigo, outra, "539",
         QStringLiteral("Rejeição: Duplicidade de NF-e, com diferença na Chave de Acesso [chNFe:%1]").arg(chave)},
        {"emitida 400 dias adiante", false, datada, futura, "703", "Rejeição: Data-Hora de Emissao posterior ao horario de recebimento"},
        {"referenciada com digito errado", false, comCampo(tx2, QStringLiteral("refNFe_BA02"), refErrada), chave, "547",
         "Rejeição: Digito Verificador da Chave de Acesso da NF-e Referenciada invalido"},
        {"CFOP de saida numa entrada", false, comCampo(tx2, QStringLiteral("tpNF_B11"), QStringLiteral("0")), chave, "519",
         "Rejeição: CFOP de saida para NF-e de entrada"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new manager for each case, since a note left over from an earlier one would turn the
        // next send into a duplicate.
        FakeEdocManager fake;
        if (c.antes)
            ASSERT_EQ(fake.enviar(QStringLiteral("NumLote=1\r\nFormato=tx2\r\n") + tx2), QStringLiteral("OK|1"));
        ASSERT_EQ(fake.enviar(QStringLiteral("NumLote=2\r\nFormato=tx2\r\n") + c.tx2), QStringLiteral("OK|2"));
        // Looked up by batch as well as by key, because the repeated note is in batches 1 and 2
        // under the same key with different outcomes.
        const DocumentoManager d = fake.documentoNoLote(QStringLiteral("2"), c.chave);
        // No schema failure: the refusal comes from the rules on the note's content, not from a
        // malformed text.
        EXPECT_EQ(d.falhaEsquema, QString());
        EXPECT_EQ(d.cstat, c.cstat);
        EXPECT_EQ(d.motivo, c.motivo);
        EXPECT_EQ(d.situacao, c.cstat == QLatin1String("100") ? QStringLiteral("AUTORIZADA") : QStringLiteral("REJEITADA"));
        if (c.antes)
            EXPECT_EQ(fake.documento(chave).situacao, QStringLiteral("AUTORIZADA"));
    }
}
