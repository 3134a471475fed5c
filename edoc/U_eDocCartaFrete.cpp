/*
 * Prints freight letters, three copies of each stacked in one full-page band, and records the ones
 * that were really issued on paper. The caller fills two lists of rows, new letters and letters
 * already printed; CartaFrete loads one list into the report, sends it to the printer or the
 * screen, and then writes the emission records. The layout is built once, in the report's
 * constructor, and hooks that run before printing fill in warnings, bar codes and logo from the
 * current row. The report keeps its own copy of the rows in the same order as the pipeline, so the
 * pipeline's position finds the matching row. Dialog, output, logo and header setting are
 * replaceable callables, while the SQL stays in BancoCartaFreteOracle.
 */
#include "edoc/U_eDocCartaFrete.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/CheckBoxDialog.h"

#include <QStringList>

namespace talvo::edoc {

namespace {

// The second section is for negative values, which can occur: the balance drops below zero when
// the deductions exceed the total.
const QString kFormatoValor = QStringLiteral("#,0.00;-#,0.00");
// With 6.35 mm margins an A4 page keeps 297 - 12.7 = 284.3 mm, and 3 x 94.7 = 284.1 mm fits in it.
// A larger value would push the third copy past the detail band.
constexpr double kAlturaVia = 94.7;   // mm: three copies on the printable height

// Both the pipeline's columns and the order in which carregar lays out each row's values come from
// this one list, so the two cannot drift apart. A field printed by the layout must be named here.
// SALDO_RECEBER is calculated by carregar.
const QStringList& colunas()
{
    static const QStringList c{
        "SEQUENCIAL_CARTA_FRETE", "ID_CTE", "SERIE", "NUMERO_DOCUMENTO", "CHAVE_ACESSO", "NUMERO_CARTA_FRETE",
        "DATA_EMISSAO", "ID_CTE_VIAGEM", "REGISTRO_CIOT", "TOTAL_SUBCONTRATACAO", "VALOR_SEGURO", "VALOR_PEDAGIO",
        "VALOR_INSS", "VALOR_SISTSENAT", "VALOR_IRRF", "FUNCINARIO", "EMITENTE_RAZAO_SOCIAL", "EMITENTE_NOME_FANTASIA",
        "EMITENTE_CNPJ", "EMITENTE_INSCRICAO_ESTADUAL", "EMITENTE_LOGRADOURO_NUMERO", "EMITENTE_CEP_CIDADE_NUMERO",
        "TOMADOR_RAZAO_SOCIAL", "TOMADOR_CNPJ", "TOMADOR_CIDADE", "TOMADOR_UF", "MOTORISTA_NOME", "MOTORISTA_CPF",
        "MOTORISTA_RG", "MOTORISTA_FONE", "MOTORISTA_CIDADE", "MOTORISTA_UF", "MOTORISTA_HABILITACAO",
        "MOTORISTA_VENCIMENTO_HABILITACAO", "NUMERO_PIS", "SUBCONTRATADO_NOME", "SUBCONTRATADO_ENDERECO",
        "SUBCONTRATADO_CIDADE", "SUBCONTRATADO_UF", "SUBCONTRATADO_FONE", "SUBCONTRATADO_CNPJ",
        "SUBCONTRATADO_ADIANTAMENTO", "EXPEDIDOR_NOME", "EXPEDIDOR_ENDERECO", "RECEBEDOR_NOME", "RECEBEDOR_ENDERECO",
        "PRODUTO_PREDOMINANTE", "VALOR_TOTAL_CARGA", "QUANTIDADE", "NOTA_FISCAL", "VALOR_COMBINADO",
        "QUANTIDADE_ENTREGUE", "PERCENTUAL_TOLERANCIA", "TIPO_TOLERANCIA", "NUMERO_PLACA1", "MARCA_VEICULO1",
        "CIDADE_PLACA1", "UF_PLACA1", "NUMERO_PLACA2", "MARCA_VEICULO2", "CIDADE_PLACA2", "UF_PLACA2",
        "NUMERO_PLACA3", "MARCA_VEICULO3", "CIDADE_PLACA3", "UF_PLACA3", "NUMERO_PLACA4", "MARCA_VEICULO4",
        "CIDADE_PLACA4", "UF_PLACA4", "OUTROS_DESCONTOS", "SALDO_RECEBER"};
    return c;
}

// A value that is absent or not numeric counts as 0, so a missing deduction leaves the balance
// unchanged.
double valor(const LinhaCartaFrete& l, const char* coluna)
{
    return l.value(QString::fromLatin1(coluna)).toDouble();
}

// One statement with its query, ready for its parameters to be set and then opened or executed. It
// lives on the caller's stack, so the query is released when the calling method returns.
struct Comando {
    db::Query q;
    Comando(db::Database* banco, const QStringList& sql)
    {
        // A null connection falls back to the application's shared one.
        q.SetDatabase(banco ? banco : &frame::Data_Base());
        q.SQL().setLines(sql);
    }
    db::Param* p(const char* nome) { return q.ParamByName(QString::fromLatin1(nome)); }
};

} // namespace

// Joins series and document number as text, then pads the result with zeros to thirteen digits,
// the length of an EAN-13 code. Series "1" and number 234 give "1234" and so "0000000001234".
// Passing through an integer drops the zeros in front of the series, so "001" gives the same
// result.
QString numeroCartaFrete(const QString& serie, qint64 numeroDocumento)
{
    const qint64 numero = (serie.trimmed() + QString::number(numeroDocumento)).toLongLong();
    return QStringLiteral("%1").arg(numero, 13, 10, QLatin1Char('0'));
}

// Starts from TOTAL_SUBCONTRATACAO, not from the VALOR_COMBINADO that the second copy shows as
// agreed freight. For a total of 5000 with INSS 110, SEST/SENAT 25, advance 2000, toll 150, IRRF
// 40, insurance 30 and other discounts 45, the balance is 2600. Nothing stops it at zero.
double saldoReceberCartaFrete(const LinhaCartaFrete& l)
{
    return valor(l, "TOTAL_SUBCONTRATACAO") - valor(l, "VALOR_INSS") - valor(l, "VALOR_SISTSENAT")
        - valor(l, "SUBCONTRATADO_ADIANTAMENTO") - valor(l, "VALOR_PEDAGIO") - valor(l, "VALOR_IRRF")
        - valor(l, "VALOR_SEGURO") - valor(l, "OUTROS_DESCONTOS");
}

// ---------------------------------------------------------------- database steps

BancoCartaFreteOracle::BancoCartaFreteOracle(db::Database* banco)
    : banco_(banco)
{
}

// The right is the mere presence of a row for the connected user; no column value is looked at.
bool BancoCartaFreteOracle::usuarioPodeSegundaVia()
{
    Comando q(banco_, {QStringLiteral("select 1 from talvo_fis.parametros_usuario_2via where usuario = :usuario")});
    q.p("usuario")->SetAsString(frame::UsuarioBanco());
    q.q.Open();
    return !q.q.Eof();
}

// A carrier without a parameter row yields 0, and since verificaCabecalhoCartaFrete reacts only to
// 1, its letters keep the header.
int BancoCartaFreteOracle::retirarCabecalhoCartaFrete(double sequencialTransportadora)
{
    Comando q(banco_, {QStringLiteral("select retirar_cabecalho_carta_frete from talvo_ven.parametros"),
                       QStringLiteral(" where sequencial_transportadora = :sequencial_transportadora")});
    q.p("sequencial_transportadora")->SetAsFloat(sequencialTransportadora);
    q.q.Open();
    return q.q.Eof() ? 0 : q.q.FieldByName(QStringLiteral("retirar_cabecalho_carta_frete"))->AsInteger();
}

void BancoCartaFreteOracle::registraEmissaoCartaFrete(double sequencialCartaFrete)
{
    // qryImpressaocartaFrete: the row appended and applied at once.
    Comando q(banco_, {QStringLiteral("insert into talvo_fis.cte_carta_frete_emissao"),
                       QStringLiteral("  (id_cte_carta_frete_emissao, sequencial_carta_frete, usuario, data_emissao)"),
                       QStringLiteral("values (:id, :sequencial_carta_frete, :usuario, :data)")});
    // The key is drawn from the sequence before the insert, so each call writes a new row: a
    // letter issued twice has two emission records.
    q.p("id")->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"))));
    q.p("sequencial_carta_frete")->SetAsFloat(sequencialCartaFrete);
    q.p("usuario")->SetAsString(frame::UsuarioBanco());
    q.p("data")->SetAsDateTime(frame::DataServidor());
    q.q.ExecSQL();
}

// Looks up the entry note by the letter's own key, not by the CT-e id that
// gerarNotaEntradaCartaFrete takes. A null result means there is no note yet.
bool BancoCartaFreteOracle::temNotaEntrada(double sequencialCartaFrete)
{
    return !frame::BuscaCampoTabela(QStringLiteral("talvo_mat.nota_entrada"), QStringLiteral("sequencial_nota_entrada"),
                                    QStringLiteral("sequencial_carta_frete"), QString(), sequencialCartaFrete)
                .isNull();
}

void BancoCartaFreteOracle::gerarNotaEntradaCartaFrete(double idCte)
{
    // The packaged procedure is called through an anonymous PL/SQL block, so it is executed like a
    // statement and returns no rows.
    Comando q(banco_, {QStringLiteral("BEGIN"), QStringLiteral("  TALVO_FIS.PKG_CTE.gerar_nota_entrada_carta_frete(:id_cte);"),
                       QStringLiteral("END;")});
    q.p("id_cte")->SetAsFloat(idCte);
    q.q.ExecSQL();
}

// ---------------------------------------------------------------- the report

RelatorioCartaFrete::RelatorioCartaFrete()
    : ppBDECartaFrete(colunas())
{
    montar();
}

// Creates every component once; later prints change only texts, pictures and visibility. The hooks
// hold this object's address and the report points at its pipeline member, so the object must stay
// where it was constructed. Other methods find components by the ids given here and use the
// pointers directly, so an id changed here has to be changed there too.
void RelatorioCartaFrete::montar()
{
    using namespace report;
    ppCartaFrete.name = QStringLiteral("ppCartaFrete");
    ppCartaFrete.title = QStringLiteral("Carta Frete");
    ppCartaFrete.page.setPaper(QStringLiteral("A4"));
    ppCartaFrete.page.setMargins(6.35, 6.35, 6.35, 6.35);
    ppCartaFrete.body.dataSource = &ppBDECartaFrete;
    ppCartaFrete.setDataSource(QStringLiteral("ppBDECartaFrete"), &ppBDECartaFrete);
    ppCartaFrete.beforePrint = [this](Report&) { ppCartaFreteBeforePrint(); };

    // Paper and margins must already be set, because the band takes its height from the printable
    // area. One record fills one page with its three copies.
    Band& det = ppCartaFrete.body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand7"),
                                          ppCartaFrete.page.printableHeight());
    const double W = ppCartaFrete.page.printableWidth();

    QFont normal = TextComponent::defaultFont();
    normal.setPointSizeF(7);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo = negrito;
    titulo.setPointSizeF(10);

    for (int via = 1; via <= 3; ++via) {
        // The copies start at 0, 94.7 and 189.4 mm; all positions below are relative to this
        // offset.
        const double y0 = (via - 1) * kAlturaVia;
        const QString n = QString::number(via);
        // Adds the copy number to an id, as in "ppMemo2", which keeps ids distinct among the
        // copies and lets the hooks address one copy.
        const auto nome = [&](const char* base) { return QString::fromLatin1(base) + n; };
        // With cab set, the label also joins cabecalho_, the group that exibirCabecalhoCartaFrete
        // shows or hides as a whole.
        const auto rotulo = [&](const QString& id, const QString& texto, double x, double y, double w,
                                bool cab = false) -> Label& {
            Label& l = det.add<Label>(id, QRectF(x, y0 + y, w, 4));
            l.text = texto;
            l.font = negrito;
            if (cab)
                cabecalho_.push_back(&l);
            return l;
        };
        // The id combines column and copy, for example "dbTOMADOR_UF_2", so it stays unique only
        // while a column is placed once per copy. With dinheiro the value gets the money format
        // and is right-aligned.
        const auto campo = [&](const char* coluna, double x, double y, double w, bool cab = false,
                               bool dinheiro = false) -> DBText& {
            DBText& t = det.add<DBText>(QStringLiteral("db%1_%2").arg(QLatin1String(coluna)).arg(n), QRectF(x, y0 + y, w, 4));
            t.field = QString::fromLatin1(coluna);
            t.font = normal;
            if (dinheiro) {
                t.displayFormat = kFormatoValor;
                t.align = HAlign::Right;
            }
            if (cab)
                cabecalho_.push_back(&t);
            return t;
        };
        // The frame is 1 mm shorter than the copy's share of the page, which leaves a gap between
        // neighbouring frames.
        det.add<Shape>(nome("ppShapeVia"), QRectF(0, y0, W, kAlturaVia - 1));

        // Issuer header.
        ImageComponent& logo = det.add<ImageComponent>(via == 1 ? QStringLiteral("ppLogoEmpresa") : nome("ppLogoEmpresa"),
                                                       QRectF(2, y0 + 2, 28, 14));
        // The first copy's logo has no number in its id; ppDetailBand7BeforePrint relies on that
        // name and on this logo's visibility to decide whether to load the picture.
        cabecalho_.push_back(&logo);
        campo("EMITENTE_RAZAO_SOCIAL", 32, 2, 100, true);
        rotulo(nome("lblCNPJ"), QStringLiteral("CNPJ"), 32, 6.5, 12, true);
        campo("EMITENTE_CNPJ", 44, 6.5, 38, true);
        rotulo(nome("lblInscrEstadual"), QStringLiteral("Inscr. Estadual"), 84, 6.5, 24, true);
        campo("EMITENTE_INSCRICAO_ESTADUAL", 108, 6.5, 30, true);
        rotulo(nome("lblEndereco"), QStringLiteral("Endereço"), 32, 11, 16, true);
        campo("EMITENTE_LOGRADOURO_NUMERO", 48, 11, 60, true);
        rotulo(nome("lblCEP"), QStringLiteral("CEP"), 110, 11, 8, true);
        campo("EMITENTE_CEP_CIDADE_NUMERO", 118, 11, 40, true);

        // Copy title, letter number and its bar code.
        if (via == 1) {
            Label& t = rotulo(QStringLiteral("lblTituloAdiantamento"), QStringLiteral("ADIANTAMENTO DE FRETE"), 140, 2, 56, true);
            t.font = titulo;
        } else if (via == 2) {
            Label& t = rotulo(QStringLiteral("lblTituloMotorista"), QStringLiteral("MOTORISTA"), 140, 2, 56, true);
            t.font = titulo;
        } else {
            // Kept out of the header group because exibirCabecalhoCartaFrete sets its visibility
            // separately. Its text depends on the CIOT and is replaced before printing.
            Label& c = rotulo(QStringLiteral("pplblcontrato"), QStringLiteral("CARTA"), 140, 2, 56);
            c.font = titulo;
            Label& l = rotulo(QStringLiteral("ppLabel278"), QString(), 140, 7, 56, true);
            l.font = titulo;
        }
        rotulo(nome("lblNumero"), QStringLiteral("Nº"), 160, 12, 6);
        campo("NUMERO_CARTA_FRETE", 166, 12, 30);
        // The bar code is created without data; the band's hook gives it the current letter's
        // number. codigos_ owns the three objects, which must live as long as the report can
        // print.
        codigos_.push_back(std::make_unique<BandBarCode>(det, nome("bcNumeroCartaFrete"), QRectF(160, y0 + 17, 36, 9),
                                                        BarCodeType::Ean13AsIs));

        rotulo(nome("lblDataEmissao"), QStringLiteral("Data de Emissão"), 2, 18, 26);
        campo("DATA_EMISSAO", 28, 18, 22);
        rotulo(nome("lblViagem"), QStringLiteral("Viagem"), 52, 18, 12);
        campo("ID_CTE_VIAGEM", 64, 18, 16);
        rotulo(nome("lblChaveCTe"), QStringLiteral("Chave CT-e"), 2, 22.5, 18);
        campo("CHAVE_ACESSO", 20, 22.5, 110);

        // Paying customer, driver, vehicles and owner.
        rotulo(nome("lblTomador"), QStringLiteral("Tomador"), 2, 27, 16);
        campo("TOMADOR_RAZAO_SOCIAL", 18, 27, 80);
        campo("TOMADOR_CNPJ", 100, 27, 36);
        campo("TOMADOR_CIDADE", 138, 27, 40);
        campo("TOMADOR_UF", 180, 27, 10);
        rotulo(nome("lblMotorista"), QStringLiteral("Motorista"), 2, 31.5, 16);
        campo("MOTORISTA_NOME", 18, 31.5, 70);
        rotulo(nome("lblCPF"), QStringLiteral("CPF"), 90, 31.5, 8);
        campo("MOTORISTA_CPF", 98, 31.5, 28);
        rotulo(nome("lblRG"), QStringLiteral("RG"), 128, 31.5, 6);
        campo("MOTORISTA_RG", 134, 31.5, 26);
        rotulo(nome("lblFone"), QStringLiteral("Fone"), 162, 31.5, 8);
        campo("MOTORISTA_FONE", 170, 31.5, 26);
        rotulo(nome("lblHabilitacao"), QStringLiteral("CNH"), 2, 36, 10);
        campo("MOTORISTA_HABILITACAO", 12, 36, 30);
        rotulo(nome("lblVencimento"), QStringLiteral("Validade"), 44, 36, 14);
        campo("MOTORISTA_VENCIMENTO_HABILITACAO", 58, 36, 22);
        campo("MOTORISTA_CIDADE", 82, 36, 40);
        campo("MOTORISTA_UF", 124, 36, 8);
        rotulo(nome("lblPIS"), QStringLiteral("PIS"), 134, 36, 8);
        campo("NUMERO_PIS", 142, 36, 30);
        rotulo(nome("lblPlaca"), QStringLiteral("Placa"), 2, 40.5, 12);
        rotulo(nome("lblMarca"), QStringLiteral("Marca"), 16, 40.5, 12);
        for (int v = 1; v <= 4; ++v) {
            // Four columns of 32 mm start at 2, 34, 66 and 98 and end at 130, just short of the
            // warning box at 131 on copies 1 and 3.
            const double x = 2 + (v - 1) * 32;
            const QByteArray placa = "NUMERO_PLACA" + QByteArray::number(v);
            const QByteArray marca = "MARCA_VEICULO" + QByteArray::number(v);
            const QByteArray cidade = "CIDADE_PLACA" + QByteArray::number(v);
            const QByteArray uf = "UF_PLACA" + QByteArray::number(v);
            campo(placa.constData(), x, 45, 14);
            campo(marca.constData(), x + 14, 45, 18);
            campo(cidade.constData(), x, 49.5, 24);
            campo(uf.constData(), x + 24, 49.5, 8);
        }
        rotulo(nome("lblProprietario"), QStringLiteral("Proprietário"), 2, 54, 20);
        campo("SUBCONTRATADO_NOME", 22, 54, 70);
        campo("SUBCONTRATADO_CNPJ", 94, 54, 36);
        campo("SUBCONTRATADO_FONE", 132, 54, 30);
        campo("SUBCONTRATADO_ENDERECO", 22, 58.5, 90);
        campo("SUBCONTRATADO_CIDADE", 114, 58.5, 40);
        campo("SUBCONTRATADO_UF", 156, 58.5, 8);

        // The goods and the places.
        rotulo(nome("lblMercadoria"), QStringLiteral("M E R C A D O R I A    T R A N S P O R T A D A"), 2, 63, 120);
        rotulo(nome("lblNatureza"), QStringLiteral("Natureza"), 2, 67.5, 16);
        campo("PRODUTO_PREDOMINANTE", 18, 67.5, 60);
        rotulo(nome("lblValorCarga"), QStringLiteral("Valor"), 80, 67.5, 10);
        campo("VALOR_TOTAL_CARGA", 90, 67.5, 28, false, true);
        rotulo(nome("lblQuantidade"), QStringLiteral("Quantidade"), 120, 67.5, 18);
        campo("QUANTIDADE", 138, 67.5, 20);
        rotulo(nome("lblNotas"), QStringLiteral("Notas"), 2, 72, 12);
        campo("NOTA_FISCAL", 14, 72, 120);
        rotulo(nome("lblColeta"), QStringLiteral("Coleta"), 2, 76.5, 12);
        campo("EXPEDIDOR_NOME", 14, 76.5, 60);
        campo("EXPEDIDOR_ENDERECO", 76, 76.5, 60);
        rotulo(nome("lblEntrega"), QStringLiteral("Entrega"), 2, 81, 12);
        campo("RECEBEDOR_NOME", 14, 81, 60);
        campo("RECEBEDOR_ENDERECO", 76, 81, 60);

        // What each copy adds.
        if (via == 1) {
            rotulo(QStringLiteral("lblAdiantamento"), QStringLiteral("Adiantamento de Frete"), 140, 72, 34);
            campo("SUBCONTRATADO_ADIANTAMENTO", 174, 72, 22, false, true);
            rotulo(QStringLiteral("lblOutros1"), QStringLiteral("Outros"), 140, 76.5, 34);
            campo("OUTROS_DESCONTOS", 174, 76.5, 22, false, true);
            rotulo(QStringLiteral("lblReimpresso"), QStringLiteral("Reimpresso por:"), 140, 81, 26);
            campo("FUNCINARIO", 166, 81, 30);
        } else if (via == 2) {
            struct Linha {
                const char* rotulo;
                const char* coluna;
            };
            // The rows of the freight breakdown in print order. A null column prints the label
            // alone, with no value beside it.
            const Linha composicao[] = {
                {"Frete Combinado", "VALOR_COMBINADO"}, {"Peso Chegada", "QUANTIDADE_ENTREGUE"},
                {"Tolerância %", "PERCENTUAL_TOLERANCIA"}, {"IRRF", "VALOR_IRRF"}, {"Seguro", "VALOR_SEGURO"},
                {"INSS", "VALOR_INSS"}, {"Falta de Mercadoria", nullptr}, {"SEST/SENAT", "VALOR_SISTSENAT"},
                {"Pedágio", "VALOR_PEDAGIO"}, {"Outros", "OUTROS_DESCONTOS"}, {"Saldo a Receber", "SALDO_RECEBER"},
            };
            // Eleven rows 4 mm apart run from 40.5 to 80.5 mm, so the last one ends at 84.5, above
            // the second copy's warning box at 85.5. One more row would overlap that box.
            double y = 40.5;
            int i = 0;
            for (const Linha& l : composicao) {
                // The labels contain accented letters in narrow literals, hence the conversion
                // from UTF-8 rather than from Latin-1.
                rotulo(QStringLiteral("lblComposicao%1").arg(++i), QString::fromUtf8(l.rotulo), 160, y, 22);
                // The delivered quantity is a weight, so it alone goes without the money format.
                // Wrapping the name in QByteArray compares the characters, not the pointers.
                if (l.coluna)
                    campo(l.coluna, 182, y, 14, false, QByteArray(l.coluna) != "QUANTIDADE_ENTREGUE");
                y += 4;
            }
        } else {
            rotulo(QStringLiteral("lblComposicaoMotorista"),
                   QStringLiteral("C O M P O S I Ç Ã O   D O   D O   F R E T E   -   M O T O R I S T A"), 2, 85.5, 130);
            rotulo(QStringLiteral("lblComposicaoPeso"),
                   QStringLiteral("C O M P O S I Ç Ã O   D O   D O   F R E T E   -   P E S O   C H E G A D A "), 2, 89, 130);
            rotulo(QStringLiteral("lblCorrespondencia"), QStringLiteral("ENDEREÇO PARA CORRESPONDÊNCIA"), 140, 63, 56);
            rotulo(QStringLiteral("lblFuncionario"), QStringLiteral("Nome do Funcionário"), 140, 72, 34);
            rotulo(QStringLiteral("lblAssinatura"), QStringLiteral("Assinatura"), 140, 81, 34);
        }

        // The warnings: beside the vehicles, or under the goods on the driver copy.
        Memo& memo = det.add<Memo>(nome("ppMemo"), via == 2 ? QRectF(2, y0 + 85.5, 94, 8) : QRectF(131, y0 + 40.5, 65, 13));
        // The box must not grow with its text. On copies 1 and 3 it ends at 53.5 mm, right above
        // the owner's row at 54; on copy 2 it ends at 93.5, inside the 93.7 mm frame.
        memo.stretch = false;
        memo.font.setPointSizeF(5);
        Label& semValor = det.add<Label>(nome("pplblSemValor"), QRectF(60, y0 + 40, 60, 10));
        semValor.text = QStringLiteral("Sem Valor");
        semValor.font = titulo;
        semValor.color = Qt::red;
        // Hidden until exibirSemValor turns it on; both print methods set it explicitly before
        // sending the report.
        semValor.visible = false;
    }

    // Bar codes and logo are refreshed per record, because one run may carry several letters with
    // different numbers.
    det.beforePrint = [this](Band&) {
        const QString numero = linhaAtual().value(QStringLiteral("NUMERO_CARTA_FRETE")).toString();
        for (auto& c : codigos_)
            c->setData(numero);
        ppDetailBand7BeforePrint();
    };
    // The default logo source; a null result becomes an empty image, so the caller needs no
    // separate case for it.
    logoEmpresa = [] {
        const std::unique_ptr<QImage> logo = frame::LogotipoEmpresa();
        return logo ? *logo : QImage();
    };
}

// Loads the logo at most once for the report's lifetime, using the tag of the images as the
// "already tried" mark. While the header is hidden it leaves the tag at 0, so the picture can
// still be loaded for a later print that shows it.
void RelatorioCartaFrete::ppDetailBand7BeforePrint()
{
    const QStringList nomes{QStringLiteral("ppLogoEmpresa"), QStringLiteral("ppLogoEmpresa2"), QStringLiteral("ppLogoEmpresa3")};
    auto* primeiro = ppCartaFrete.find<report::ImageComponent>(nomes[0]);
    if (!primeiro->visible || primeiro->tag != 0)
        return;
    // Marked before loading, so a logo that fails is not requested again for each following
    // letter.
    for (const QString& n : nomes)
        ppCartaFrete.findComponent(n)->tag = 1;
    QImage logo;
    try {
        if (logoEmpresa)
            logo = logoEmpresa();
    } catch (const std::exception&) {
        // The letter prints without a logo.
    }
    for (const QString& n : nomes)
        ppCartaFrete.find<report::ImageComponent>(n)->picture = logo;
}

// Replaces whatever was loaded before, adding the calculated balance to each row. The same rows go
// into linhas_ and the pipeline in the same order, which linhaAtual depends on; sorting or
// filtering only one of them would pair letters with the wrong data.
void RelatorioCartaFrete::carregar(const std::vector<LinhaCartaFrete>& linhas)
{
    linhas_ = linhas;
    ppBDECartaFrete.clear();
    for (LinhaCartaFrete l : linhas_) {
        l.insert(QStringLiteral("SALDO_RECEBER"), saldoReceberCartaFrete(l));
        QVariantList valores;
        for (const QString& c : colunas())
            valores << l.value(c);
        // addRow receives bare values without names, so their order has to be that of colunas().
        ppBDECartaFrete.addRow(valores);
    }
    for (auto& l : linhas_)
        l.insert(QStringLiteral("SALDO_RECEBER"), saldoReceberCartaFrete(l));
    // Goes back to the first row, since the hooks read the current row through the pipeline's
    // position.
    ppBDECartaFrete.first();
}

// Outside the loaded rows, as with an empty list, it returns an empty row whose fields read as
// empty text, so callers need no check of their own.
LinhaCartaFrete RelatorioCartaFrete::linhaAtual() const
{
    const int pos = ppBDECartaFrete.position();
    return pos >= 0 && pos < int(linhas_.size()) ? linhas_[std::size_t(pos)] : LinhaCartaFrete();
}

// Chooses the warnings and the third copy's title by whether the current row has a CIOT
// registration. With one, all three copies carry the same text, including the number; without one,
// each copy has its own: check the documents before paying the advance, not valid for receiving
// freight, and exchangeable within 10 days.
void RelatorioCartaFrete::ppCartaFreteBeforePrint()
{
    auto* memo1 = ppCartaFrete.find<report::Memo>(QStringLiteral("ppMemo1"));
    auto* memo2 = ppCartaFrete.find<report::Memo>(QStringLiteral("ppMemo2"));
    auto* memo3 = ppCartaFrete.find<report::Memo>(QStringLiteral("ppMemo3"));
    auto* contrato = ppCartaFrete.find<report::Label>(QStringLiteral("pplblcontrato"));
    auto* label278 = ppCartaFrete.find<report::Label>(QStringLiteral("ppLabel278"));
    memo1->text.clear();
    memo2->text.clear();
    memo3->text.clear();
    const QString ciot = linhaAtual().value(QStringLiteral("REGISTRO_CIOT")).toString();
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    if (!ciot.isEmpty()) {
        const QString texto = QStringList{atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"),
                                          QStringLiteral("REGISTRO NO CIOT: ") + ciot}
                                  .join(QLatin1Char('\n'));
        memo3->text = texto;
        memo1->text = texto;
        memo2->text = texto;
        contrato->text = QStringLiteral("CONTRATO DE TRANSPORTES");
        label278->text = QStringLiteral("RODOVIÁRIO DE BENS");
    } else {
        memo3->text = QStringList{atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"),
                                  QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")}
                          .join(QLatin1Char('\n'));
        contrato->text = QStringLiteral("CARTA FRETE");
        memo1->text = QStringList{atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"),
                                  QStringLiteral("PLACA E DADOS DO MOTORISTA")}
                          .join(QLatin1Char('\n'));
        label278->text.clear();
        memo2->text = QStringList{atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")}.join(QLatin1Char('\n'));
    }
    verificaCabecalhoCartaFrete();
}

// Without the callable, or with a setting other than 1, visibility is left alone. With 1, a letter
// with a CIOT shows the header and one without it hides the header.
void RelatorioCartaFrete::verificaCabecalhoCartaFrete()
{
    if (retirarCabecalho && retirarCabecalho() == 1)
        exibirCabecalhoCartaFrete(!linhaAtual().value(QStringLiteral("REGISTRO_CIOT")).toString().isEmpty());
}

// Switches the whole header group on all three copies; pplblcontrato goes off in either case.
void RelatorioCartaFrete::exibirCabecalhoCartaFrete(bool temCiot)
{
    for (report::Component* c : cabecalho_)
        c->visible = temCiot;
    ppCartaFrete.findComponent(QStringLiteral("pplblcontrato"))->visible = false;
}

// The setting stays on the report until the next call, so each print has to choose it anew.
void RelatorioCartaFrete::exibirSemValor(bool visivel)
{
    for (const char* n : {"pplblSemValor1", "pplblSemValor2", "pplblSemValor3"})
        ppCartaFrete.findComponent(QString::fromLatin1(n))->visible = visivel;
}

// ---------------------------------------------------------------- the flow

CartaFrete::CartaFrete(BancoCartaFrete& banco, RelatorioCartaFrete& relatorio)
    : banco_(banco), relatorio_(relatorio)
{
    // The issuer's id is read when the report prints, not here, so emitenteIdEntidade may be set
    // after construction but must be set before printing.
    relatorio_.retirarCabecalho = [this] { return banco_.retirarCabecalhoCartaFrete(emitenteIdEntidade); };
    confirmarReimpressao = [](const QString& texto, bool& rascunho) {
        return ui::MessageDlgCheck(texto, ui::mtConfirmation, ui::mbYesNo, QStringLiteral("Modo Rascunho."),
                                   rascunho, QStringLiteral("Reimpressão de Carta frete"));
    };
    // Returns true only when the report went to the printer and print() succeeded; a preview gives
    // false even if it was displayed. The emission records depend on this result.
    enviar = [](report::Report& r, bool imprimir) {
        r.deviceType = imprimir ? report::DeviceType::Printer : report::DeviceType::Screen;
        r.showPrintDialog = false;
        const bool enviado = r.print();
        return imprimir && enviado;
    };
}

bool CartaFrete::imprimir(const std::vector<LinhaCartaFrete>& linhas, bool p_imprimir)
{
    // The rows must be in place before sending, because the hooks read the current row while the
    // report prints.
    relatorio_.carregar(linhas);
    return enviar(relatorio_.ppCartaFrete, p_imprimir);
}

void CartaFrete::imprimeCartasNovas(bool p_imprimir)
{
    if (Q_CartaFrete.empty())
        return;
    // The same report may have just printed a draft, which would leave the "Sem Valor" mark on.
    relatorio_.exibirSemValor(false);
    // A preview is no emission: recording it would make the first real print a second copy.
    if (imprimir(Q_CartaFrete, p_imprimir) && p_imprimir)
        for (const LinhaCartaFrete& l : Q_CartaFrete)
            registraEmissaoCartaFrete(l.value(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).toDouble());
}

// Has three outcomes. A user without the second-copy right gets the letters marked "Sem Valor",
// with no question and no record. A user with it is asked first: a draft is marked and not
// recorded, while a full copy is unmarked and recorded for each letter once printed.
void CartaFrete::reimprimeCartaFrete(bool p_imprimir)
{
    if (Q_CartaFreteImpressa.empty())
        return;
    if (!banco_.usuarioPodeSegundaVia()) {
        relatorio_.exibirSemValor(true);
        imprimir(Q_CartaFreteImpressa, p_imprimir);
        return;
    }
    QStringList numeros;
    for (const LinhaCartaFrete& l : Q_CartaFreteImpressa)
        numeros << QString::number(qint64(l.value(QStringLiteral("NUMERO_CARTA_FRETE")).toDouble()));
    // Draft is preselected, so a valid second copy requires the user to clear the box.
    bool rascunho = true;
    const int resposta = confirmarReimpressao(QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", "))
                                                  + QStringLiteral("] já impressa.") + QLatin1Char('\r')
                                                  + QStringLiteral("Deseja reimprimir?"),
                                              rascunho);
    // Any answer other than Yes leaves before the report is touched.
    if (resposta != ui::mrYes)
        return;
    relatorio_.exibirSemValor(rascunho);
    // A recorded second copy counts only when it reaches the printer.
    if (imprimir(Q_CartaFreteImpressa, p_imprimir) && p_imprimir && !rascunho)
        for (const LinhaCartaFrete& l : Q_CartaFreteImpressa)
            registraEmissaoCartaFrete(l.value(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).toDouble());
}

void CartaFrete::registraEmissaoCartaFrete(double sequencialCartaFrete)
{
    banco_.registraEmissaoCartaFrete(sequencialCartaFrete);
}

// Letters in Q_CartaFrete go straight to the procedure, while those in Q_CartaFreteImpressa are
// checked first, so printing one again does not create a second entry note. The check uses the
// letter's key and the generation uses the CT-e id, so a row must carry both.
void CartaFrete::geraNotaEntradaCartaFrete()
{
    for (const LinhaCartaFrete& l : Q_CartaFrete)
        banco_.gerarNotaEntradaCartaFrete(l.value(QStringLiteral("ID_CTE")).toDouble());
    for (const LinhaCartaFrete& l : Q_CartaFreteImpressa)
        if (!banco_.temNotaEntrada(l.value(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).toDouble()))
            banco_.gerarNotaEntradaCartaFrete(l.value(QStringLiteral("ID_CTE")).toDouble());
}

} // namespace talvo::edoc
