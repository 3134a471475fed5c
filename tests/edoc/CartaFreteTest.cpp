// The freight letter: the three copies at their places, the CIOT texts, the header removal,
// the second-copy question, the emission records (real prints only) and the incoming notes.

#include "edoc/U_eDocCartaFrete.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/platform/report/BarCodeReader.h"
#include "tests/support/TestPaths.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::ui::testing::ScriptedAnswerer;

namespace {

class BancoFalso : public BancoCartaFrete {
public:
    bool podeSegundaVia = false;
    int retirar = 0;
    QList<double> transportadoras;
    QList<double> emissoes;
    QList<double> comNota;   // letters that already have an incoming note
    QList<double> notasGeradas;

    bool usuarioPodeSegundaVia() override { return podeSegundaVia; }
    int retirarCabecalhoCartaFrete(double t) override
    {
        transportadoras << t;
        return retirar;
    }
    void registraEmissaoCartaFrete(double s) override { emissoes << s; }
    bool temNotaEntrada(double s) override { return comNota.contains(s); }
    void gerarNotaEntradaCartaFrete(double idCte) override { notasGeradas << idCte; }
};

LinhaCartaFrete carta(double sequencial, double idCte, const QString& numero, const QString& ciot)
{
    return {
        {"SEQUENCIAL_CARTA_FRETE", sequencial},
        {"ID_CTE", idCte},
        {"NUMERO_CARTA_FRETE", numero},
        {"REGISTRO_CIOT", ciot},
        {"DATA_EMISSAO", QDate(2026, 3, 9)},
        {"ID_CTE_VIAGEM", 8751},
        {"EMITENTE_RAZAO_SOCIAL", "TRANSPORTES SERRA VERDE LTDA"},
        {"EMITENTE_CNPJ", "11.222.333/0001-81"},
        {"EMITENTE_INSCRICAO_ESTADUAL", "123.456.789.110"},
        {"EMITENTE_LOGRADOURO_NUMERO", "RUA DAS PALMEIRAS, 100"},
        {"EMITENTE_CEP_CIDADE_NUMERO", "87000-000 MARINGA"},
        {"MOTORISTA_NOME", "JOAO DA ESTRADA"},
        {"NUMERO_PLACA1", "ABC1D23"},
        {"TOTAL_SUBCONTRATACAO", 5000.0},
        {"VALOR_INSS", 110.0},
        {"VALOR_SISTSENAT", 25.5},
        {"SUBCONTRATADO_ADIANTAMENTO", 2000.0},
        {"VALOR_PEDAGIO", 84.5},
        {"VALOR_IRRF", 30.0},
        {"VALOR_SEGURO", 50.0},
        {"OUTROS_DESCONTOS", 200.0},
        {"FUNCINARIO", "MARIA OPERADORA"},
    };
}

struct Texto {
    QString nome;
    QString texto;
    QRectF rect;
    bool operator==(const Texto&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Texto& t)
{
    return os << t.nome.toStdString() << " \"" << t.texto.toStdString() << "\" (" << t.rect.x() << ", " << t.rect.y()
              << ", " << t.rect.width() << ", " << t.rect.height() << ")";
}

// The texts of page 1 drawn by the named components.
std::vector<Texto> textos(const report::Document& doc, const QStringList& nomes)
{
    std::vector<Texto> out;
    for (const report::PageItem& item : doc.pages.at(0).items)
        if (item.kind == report::PageItem::Text && nomes.contains(item.name))
            out.push_back({item.name, item.text, item.rect});
    return out;
}

QStringList nomesDe(const report::Document& doc, report::PageItem::Kind kind)
{
    QStringList out;
    for (const report::PageItem& item : doc.pages.at(0).items)
        if (item.kind == kind)
            out << item.name;
    return out;
}

// The page's left and top margin, where the band's components start.
constexpr double M = 6.35;
// Where each of the three copies starts on the page.
constexpr double V1 = M, V2 = M + 94.7, V3 = M + 2 * 94.7;

struct Janela {
    BancoFalso banco;
    RelatorioCartaFrete relatorio;
    CartaFrete fluxo{banco, relatorio};
    QList<bool> envios;                    // true: to the printer
    std::vector<report::Document> paginas;
    bool impressoraAceita = true;
    int logos = 0;   // times the company logo was read

    Janela()
    {
        fluxo.emitenteIdEntidade = 8760;
        relatorio.logoEmpresa = [this] {
            ++logos;
            QImage logo(40, 20, QImage::Format_RGB32);
            logo.fill(Qt::darkGreen);
            return logo;
        };
        fluxo.enviar = [this](report::Report& r, bool imprimir) {
            envios << imprimir;
            paginas.push_back(r.generate());
            return imprimir && impressoraAceita;
        };
    }
};

const QString kAtencao = QStringLiteral("A T E N Ç Ã O");

}
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE
namespace {

} // namespace

TEST(CartaFrete, CiotDecidesTheWarningsAndTheContractTitle)
{
    const QStringList nomes{"ppMemo1", "ppMemo2", "ppMemo3", "pplblcontrato", "ppLabel278"};
    struct Caso {
        const char* nome;
        QString ciot;
        std::vector<Texto> esperados;
    };
    const QString comCiot = kAtencao + "\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\nREGISTRO NO CIOT: 123456789012";
    const Caso casos[] = {
        {"with a CIOT code",
         "123456789012",
         {
             {"pplblcontrato", "CONTRATO DE TRANSPORTES", {M + 140, V3 + 2, 56, 4}},
             {"ppLabel278", "RODOVIÁRIO DE BENS", {M + 140, V3 + 7, 56, 4}},
         }},
        {"without one",
         "",
         {
             {"pplblcontrato", "CARTA FRETE", {M + 140, V3 + 2, 56, 4}},
         }},
    };
    for (const Caso& c : casos) {
        Janela j;
        j.fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", c.ciot)};
        j.fluxo.imprimeCartasNovas(false);
        ASSERT_EQ(j.paginas.size(), 1u) << c.nome;
        std::vector<Texto> achados = textos(j.paginas[0], nomes);
        // Memos: whole texts, placed in each copy.
        std::vector<Texto> memos, outros;
        for (const Texto& t : achados)
            (t.nome.startsWith("ppMemo") ? memos : outros).push_back(t);
        EXPECT_EQ(outros, c.esperados) << c.nome;
        ASSERT_EQ(memos.size(), 3u) << c.nome;
        std::map<QString, Texto> porNome;
        for (const Texto& t : memos)
            porNome[t.nome] = t;
        if (!c.ciot.isEmpty()) {
            EXPECT_EQ(porNome["ppMemo1"].texto, comCiot);
            EXPECT_EQ(porNome["ppMemo2"].texto, comCiot);
            EXPECT_EQ(porNome["ppMemo3"].texto, comCiot);
        } else {
            EXPECT_EQ(porNome["ppMemo1"].texto,
                      kAtencao + "\nNO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,\nPLACA E DADOS DO MOTORISTA");
            EXPECT_EQ(porNome["ppMemo2"].texto, kAtencao + "\nNÃO VALE PARA RECEBIMENTO DE FRETE");
            EXPECT_EQ(porNome["ppMemo3"].texto,
                      kAtencao + "\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO");
        }
        EXPECT_EQ(porNome["ppMemo1"].rect.topLeft(), QPointF(M + 131, V1 + 40.5)) << c.nome;
        EXPECT_EQ(porNome["ppMemo2"].rect.topLeft(), QPointF(M + 2, V2 + 85.5)) << c.nome;
        EXPECT_EQ(porNome["ppMemo3"].rect.topLeft(), QPointF(M + 131, V3 + 40.5)) << c.nome;
    }
}

TEST(CartaFrete, CopiesPrintTheNumberItsBarCodeAndTheDriversBalance)
{
    Janela j;
    j.fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", "")};
    j.fluxo.imprimeCartasNovas(false);
    ASSERT_EQ(j.paginas.size(), 1u);
    const report::Document& doc = j.paginas[0];
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(textos(doc, {"dbNUMERO_CARTA_FRETE_1", "dbNUMERO_CARTA_FRETE_2", "dbNUMERO_CARTA_FRETE_3",
                           "lblTituloAdiantamento", "lblTituloMotorista", "dbSALDO_RECEBER_2", "dbOUTROS_DESCONTOS_2",
                           "dbFUNCINARIO_1", "lblReimpresso"}),
              (std::vector<Texto>{
                  {"lblTituloAdiantamento", "ADIANTAMENTO DE FRETE", {M + 140, V1 + 2, 56, 4}},
                  {"dbNUMERO_CARTA_FRETE_1", "0000000012345", {M + 166, V1 + 12, 30, 4}},
                  {"lblReimpresso", "Reimpresso por:", {M + 140, V1 + 81, 26, 4}},
                  {"dbFUNCINARIO_1", "MARIA OPERADORA", {M + 166, V1 + 81, 30, 4}},
                  {"lblTituloMotorista", "MOTORISTA", {M + 140, V2 + 2, 56, 4}},
                  {"dbNUMERO_CARTA_FRETE_2", "0000000012345", {M + 166, V2 + 12, 30, 4}},
                  // 5000 - 110 - 25.50 - 2000 - 84.50 - 30 - 50 - 200 ("Outros" is deducted as well)
                  {"dbOUTROS_DESCONTOS_2", "200,00", {M + 182, V2 + 76.5, 14, 4}},
                  {"dbSALDO_RECEBER_2", "2.500,00", {M + 182, V2 + 80.5, 14, 4}},
                  {"dbNUMERO_CARTA_FRETE_3", "0000000012345", {M + 166, V3 + 12, 30, 4}},
              }));
    // A bar code per copy, without its digits underneath.
    const QStringList rects = nomesDe(doc, report::PageItem::Rect);
    for (const char* n : {"bcNumeroCartaFrete1", "bcNumeroCartaFrete2", "bcNumeroCartaFrete3"})
        EXPECT_EQ(rects.count(QString::fromLatin1(n)), 30) << n;
    EXPECT_FALSE(nomesDe(doc, report::PageItem::Text).contains("bcNumeroCartaFrete1"));
    // Logos on the three copies; "Sem Valor" only on second copies.
    EXPECT_EQ(nomesDe(doc, report::PageItem::Image), (QStringList{"ppLogoEmpresa", "ppLogoEmpresa2", "ppLogoEmpresa3"}));
    EXPECT_TRUE(textos(doc, {"pplblSemValor1", "pplblSemValor2", "pplblSemValor3"}).empty());
}

TEST(CartaFrete, NumberIsTheSeriesThenTheNumberIn13Digits)
{
    EXPECT_EQ(numeroCartaFrete(QStringLiteral("1"), 2345), QStringLiteral("0000000012345"));
    EXPECT_EQ(numeroCartaFrete(QStringLiteral("0"), 12345), QStringLiteral("0000000012345"));
    EXPECT_EQ(numeroCartaFrete(QStringLiteral("900"), 1), QStringLiteral("0000000009001"));
}

TEST(CartaFrete, BalanceLeavesOutEveryDeduction)
{
    LinhaCartaFrete l{{"TOTAL_SUBCONTRATACAO", 1000.0}};
    EXPECT_DOUBLE_EQ(saldoReceberCartaFrete(l), 1000.0);
    l.insert("OUTROS_DESCONTOS", 120.0);
    EXPECT_DOUBLE_EQ(saldoReceberCartaFrete(l), 880.0);
    EXPECT_DOUBLE_EQ(saldoReceberCartaFrete(carta(1, 1, "1", "")), 2500.0);
}

TEST(CartaFrete, HeaderRemovalByTheCarrierParameter)
{
    const QStringList cabecalho{"dbEMITENTE_RAZAO_SOCIAL_1", "lblCNPJ2", "dbEMITENTE_CNPJ_3", "lblInscrEstadual1",
                                "lblEndereco2", "lblCEP3", "lblTituloAdiantamento", "lblTituloMotorista", "ppLabel278",
                                "pplblcontrato"};
    struct Caso {
        const char* nome;
        int parametro;
        QString ciot;
        QStringList impressos;
        int logos;
    };
    const Caso casos[] = {
        {"removal on, no CIOT: no header, no titles", 1, "", {}, 0},
        {"removal on, CIOT: header kept, contract title hidden", 1, "999",
         {"dbEMITENTE_RAZAO_SOCIAL_1", "lblInscrEstadual1", "lblTituloAdiantamento", "lblCNPJ2", "lblEndereco2",
          "lblTituloMotorista", "dbEMITENTE_CNPJ_3", "lblCEP3", "ppLabel278"},
         3},
        {"removal off", 0, "",
         {"dbEMITENTE_RAZAO_SOCIAL_1", "lblInscrEstadual1", "lblTituloAdiantamento", "lblCNPJ2", "lblEndereco2",
          "lblTituloMotorista", "dbEMITENTE_CNPJ_3", "lblCEP3", "pplblcontrato"},
         3},
    };
    for (const Caso& c : casos) {
        Janela j;
        j.banco.retirar = c.parametro;
        j.fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", c.ciot)};
        j.fluxo.imprimeCartasNovas(false);
        ASSERT_EQ(j.paginas.size(), 1u);
        QStringList impressos;
        for (const Texto& t : textos(j.paginas[0], cabecalho))
            impressos << t.nome;
        EXPECT_EQ(impressos, c.impressos) << c.nome;
        EXPECT_EQ(nomesDe(j.paginas[0], report::PageItem::Image).size(), c.logos) << c.nome;
        EXPECT_EQ(j.banco.transportadoras, QList<double>{8760}) << c.nome;
    }
}

TEST(CartaFrete, FirstTimeLettersAreRecordedOnlyWhenTheyReachThePrinter)
{
    struct Caso {
        const char* nome;
        bool imprimir;
        bool impressoraAceita;
        QList<double> emissoes;
    };
    const Caso casos[] = {
        {"preview", false, true, {}},
        {"print", true, true, {8750, 8751}},
        {"printer refused", true, false, {}},
    };
    for (const Caso& c : casos) {
        Janela j;
        j.impressoraAceita = c.impressoraAceita;
        j.fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", ""), carta(8751, 8771, "0000000012346", "")};
        j.fluxo.imprimeCartasNovas(c.imprimir);
        EXPECT_EQ(j.envios, QList<bool>{c.imprimir}) << c.nome;
        EXPECT_EQ(j.paginas.at(0).pageCount(), 2) << c.nome;
        EXPECT_EQ(j.banco.emissoes, c.emissoes) << c.nome;
    }
}

TEST(CartaFrete, LogoIsReadOnceAndAFailingOnePrintsWithout)
{
    Janela j;
    j.fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", ""), carta(8751, 8771, "0000000012346", "")};
    j.fluxo.imprimeCartasNovas(false);
    j.fluxo.imprimeCartasNovas(false);
    EXPECT_EQ(j.logos, 1);
    EXPECT_EQ(nomesDe(j.paginas[1], report::PageItem::Image), (QStringList{"ppLogoEmpresa", "ppLogoEmpresa2", "ppLogoEmpresa3"}));

    Janela falha;
    falha.relatorio.logoEmpresa = []() -> QImage { throw std::runtime_error("logotipo ilegível"); };
    falha.fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", "")};
    falha.fluxo.imprimeCartasNovas(false);
    ASSERT_EQ(falha.paginas.size(), 1u);
    EXPECT_TRUE(nomesDe(falha.paginas[0], report::PageItem::Image).isEmpty());
}

TEST(CartaFrete, PreviewThroughTheWindowsPreviewWritesNoRecord)
{
    BancoFalso banco;
    RelatorioCartaFrete relatorio;
    CartaFrete fluxo(banco, relatorio);
    fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", "")};
    relatorio.logoEmpresa = {};
    int mostrados = 0;
    report::Report::setScreenHandler([&](report::Report& r) { mostrados += r.generate().pageCount(); });
    fluxo.imprimeCartasNovas(false);
    report::Report::setScreenHandler({});
    EXPECT_EQ(mostrados, 1);
    EXPECT_TRUE(banco.emissoes.isEmpty());
}

TEST(CartaFrete, SecondCopies)
{
    const QString pergunta = QStringLiteral("Carta Frete  Nº [12345, 12346] já impressa.\rDeseja reimprimir?");
    struct Caso {
        const char* nome;
        bool permissao;
        bool imprimir;
        std::function<void(ScriptedAnswerer&)> roteiro;
        bool pergunta;
        QList<bool> envios;
        bool semValor;
        QList<double> emissoes;
    };
    const Caso casos[] = {
        {"no permission, preview: draft at once", false, false, {}, false, {false}, true, {}},
        {"no permission, print: draft at once", false, true, {}, false, {true}, true, {}},
        {"draft kept", true, true, [](ScriptedAnswerer& a) { a.answerMessage(ui::mrYes, true); }, true, {true}, true, {}},
        {"draft cleared, printed", true, true, [](ScriptedAnswerer& a) { a.answerMessage(ui::mrYes, false); }, true,
         {true}, false, {8750, 8751}},
        {"draft cleared, previewed", true, false, [](ScriptedAnswerer& a) { a.answerMessage(ui::mrYes, false); }, true,
         {false}, false, {}},
        {"No", true, true, [](ScriptedAnswerer& a) { a.answerMessage(ui::mrNo); }, true, {}, false, {}},
    };
    for (const Caso& c : casos) {
        ScriptedAnswerer respostas;
        if (c.roteiro)
            c.roteiro(respostas);
        Janela j;
        j.banco.podeSegundaVia = c.permissao;
        j.fluxo.Q_CartaFreteImpressa = {carta(8750, 8770, "0000000012345", ""), carta(8751, 8771, "0000000012346", "")};
        j.fluxo.reimprimeCartaFrete(c.imprimir);
        if (c.pergunta) {
            ASSERT_EQ(respostas.messages().size(), 1u) << c.nome;
            EXPECT_EQ(respostas.messages()[0], (ui::Message{ui::MessageIcon::Question, "Reimpressão de Carta frete",
                                                            pergunta, ui::mbYesNo, ui::mbYes, ui::mbNo}))
                << c.nome;
            ASSERT_EQ(respostas.checkBoxes().size(), 1u) << c.nome;
            EXPECT_EQ(respostas.checkBoxes()[0], (ui::CheckBoxRequest{"Modo Rascunho.", true})) << c.nome;
        } else {
            EXPECT_TRUE(respostas.messages().empty()) << c.nome;
        }
        EXPECT_EQ(j.envios, c.envios) << c.nome;
        EXPECT_EQ(j.banco.emissoes, c.emissoes) << c.nome;
        if (!j.paginas.empty()) {
            const std::vector<Texto> marcas = textos(j.paginas[0], {"pplblSemValor1", "pplblSemValor2", "pplblSemValor3"});
            if (c.semValor) {
                EXPECT_EQ(marcas, (std::vector<Texto>{{"pplblSemValor1", "Sem Valor", {M + 60, V1 + 40, 60, 10}},
                                                      {"pplblSemValor2", "Sem Valor", {M + 60, V2 + 40, 60, 10}},
                                                      {"pplblSemValor3", "Sem Valor", {M + 60, V3 + 40, 60, 10}}}))
                    << c.nome;
            } else {
                EXPECT_TRUE(marcas.empty()) << c.nome;
            }
        }
    }
}

TEST(CartaFrete, IncomingNotes)
{
    Janela j;
    j.banco.comNota = {8752};
    j.fluxo.Q_CartaFrete = {carta(8750, 8770, "0000000012345", ""), carta(8751, 8771, "0000000012346", "")};
    j.fluxo.Q_CartaFreteImpressa = {carta(8752, 8772, "0000000012347", ""), carta(8753, 8773, "0000000012348", "")};
    j.fluxo.geraNotaEntradaCartaFrete();
    // First-time letters always call the package; of the reprinted, only the one without a note.
    EXPECT_EQ(j.banco.notasGeradas, (QList<double>{8770, 8771, 8773}));
}

TEST(CartaFrete, BarCodeKeepsTheThirteenDigitsAsTheyStand)
{
    // Its own check digit: a reader gets the same number back.
    const report::BarCode valido = report::BarCode::encode(report::BarCodeType::Ean13AsIs, QStringLiteral("7891234567895"));
    QImage imagem(1200, 500, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        valido.paint(p, QRectF(50, 50, 1100, 400));
    }
    const QString png = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/carta_frete_ean.png");
    ASSERT_TRUE(imagem.save(png));
    EXPECT_EQ(report::test::decodeImage(png), QStringList{QStringLiteral("EAN-13:7891234567895")});

    // A letter number whose last digit is no check digit is drawn, not refused.
    const report::BarCode numero = report::BarCode::encode(report::BarCodeType::Ean13AsIs, QStringLiteral("0000000012345"));
    EXPECT_EQ(numero.bars().size(), 30u);
    EXPECT_TRUE(numero.texts().empty());
    EXPECT_EQ(numero.width(), 113.0);
    // The last digit's bars differ from those of the right check digit (0000000012348).
    const report::BarCode certo = report::BarCode::encode(report::BarCodeType::Ean13AsIs, QStringLiteral("0000000012348"));
    for (std::size_t i = 0; i < 30; ++i)
        if (i == 27)
            EXPECT_NE(numero.bars()[i], certo.bars()[i]);
        else
            EXPECT_EQ(numero.bars()[i], certo.bars()[i]) << i;

    for (const char* ruim : {"000000001234", "00000000123456", "000000001234A"}) {
        try {
            report::BarCode::encode(report::BarCodeType::Ean13AsIs, QString::fromLatin1(ruim));
            ADD_FAILURE() << ruim;
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Código de barras EAN-13 inválido: são precisos 13 dígitos (\"%1\")").arg(ruim));
        }
    }
}

// ---------------------------------------------------------------- on the database

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"

#include <QDir>

namespace {

class CartaFreteBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/carta_frete_%1").arg(++n);
        QDir().mkpath(pasta);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral(".db") << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
        for (const QString& sql : {
                 // the carrier 8760 prints without header; another carrier's row must not count
                 QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, sequencial_transportadora, retirar_cabecalho_carta_frete) VALUES (1, 8760, 1)"),
                 QStringLiteral("INSERT INTO talvo_ven.parametros (codigo_empresa, sequencial_transportadora, retirar_cabecalho_carta_frete) VALUES (2, 8761, 0)"),
                 QStringLiteral("INSERT INTO talvo_fis.parametros_usuario_2via (usuario) VALUES ('OUTRO')"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, sequencial_carta_frete) VALUES (8790, 8752)"),
                 QStringLiteral("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, sequencial_carta_frete) VALUES (8791, NULL)")})
            db->Execute(sql);
    }

    QStringList linhas(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            out << campos.join(u'|');
        }
        return out;
    }

    std::unique_ptr<db::Database> db;
};

} // namespace

TEST_F(CartaFreteBanco, PermissionHeaderParameterRecordsAndNotes)
{
    BancoCartaFreteOracle banco(db.get());
    EXPECT_FALSE(banco.usuarioPodeSegundaVia());
    db->Execute(QStringLiteral("INSERT INTO talvo_fis.parametros_usuario_2via (usuario) VALUES ('VENDAS')"));
    EXPECT_TRUE(banco.usuarioPodeSegundaVia());

    EXPECT_EQ(banco.retirarCabecalhoCartaFrete(8760), 1);
    EXPECT_EQ(banco.retirarCabecalhoCartaFrete(8761), 0);
    EXPECT_EQ(banco.retirarCabecalhoCartaFrete(8762), 0);

    banco.registraEmissaoCartaFrete(8750);
    banco.registraEmissaoCartaFrete(8751);
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cte_carta_frete_emissao, sequencial_carta_frete, usuario, "
                                    "CASE WHEN data_emissao IS NULL THEN 'sem data' ELSE 'com data' END "
                                    "FROM talvo_fis.cte_carta_frete_emissao ORDER BY 1")),
              (QStringList{"8800|8750|VENDAS|com data", "8801|8751|VENDAS|com data"}));

    EXPECT_TRUE(banco.temNotaEntrada(8752));
    EXPECT_FALSE(banco.temNotaEntrada(8753));
}
