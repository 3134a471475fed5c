// The six receipt layouts of TF_Titulo_Pagar_DataPagamento: A4 portrait, every copy
// 142 mm high, so two copies (or two one-title receipts of layout A) share a page.

#include "finance/payables/U_Titulo_Pagar_DataPagamento.h"

#include "platform/format/Numbers.h"

namespace talvo::finance::payables {

namespace {

// UTF-8 text, so it has to go through u(). Layout F replaces it with a shorter sentence when
// BAIXA_LIQUIDADA is 0.
const char* const kFechamento = "Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, "
                                "nada mais tendo a receber. ";
// Height in mm of a one-line component. The rows of topo step by 5, which leaves 0.5 between them;
// the party rows of fim step by 4.5 and touch.
constexpr double kLinha = 4.5;

QString u(const char* texto)
{
    return QString::fromUtf8(texto);
}

QFont negrito(double pontos = 0)
{
    QFont f = report::TextComponent::defaultFont();
    f.setBold(true);
    if (pontos > 0)
        f.setPointSizeF(pontos);
    return f;
}

// Returns the added label, so a call can go on to set align or visible. The name is the key the
// print handlers pass to find, so a rename here has to be repeated there.
report::Label& rotulo(report::Band& b, const char* nome, const QString& texto, double x, double y, double w,
                      bool forte = false)
{
    auto& l = b.add<report::Label>(QString::fromLatin1(nome), QRectF(x, y, w, kLinha));
    l.text = texto;
    if (forte)
        l.font = negrito();
    return l;
}

// The name serves both as the component name and as the field to read, so it has to match a column
// of the band's data source.
report::DBText& campo(report::Band& b, const char* nome, double x, double y, double w, const char* formato = "")
{
    auto& t = b.add<report::DBText>(QString::fromLatin1(nome), QRectF(x, y, w, kLinha));
    t.field = QString::fromLatin1(nome);
    t.displayFormat = QString::fromLatin1(formato);
    return t;
}

report::Memo& memo(report::Band& b, const char* nome, double x, double y, double w, double h, bool estica = false)
{
    auto& m = b.add<report::Memo>(QString::fromLatin1(nome), QRectF(x, y, w, h));
    m.stretch = estica;
    return m;
}

// A null amount converts to 0, so a party without payments gets a zero amount and not a blank.
QString dinheiro(const QVariant& v)
{
    return format::FormatFloat(QStringLiteral("#,##0.00"), v.toDouble());
}

// The layouts that share topo and fim. A is absent because it uses neither.
enum class Tipo { B, C, D, E, F };

// Logo, title, company block, received amount, declaration, words and the reference
// lines of a receipt, from the band's top.
void topo(report::Band& b, Tipo tipo)
{
    // Positions count from the top left of the band and span 197 of the 197.3 mm that A4 leaves
    // between side margins of 6.35 (210 - 12.7). Labels created with {} as text get it just before
    // printing, from empresa or from the layout's own handler.
    const bool f = tipo == Tipo::F;
    b.add<report::ImageComponent>(QStringLiteral("ppImage1"), QRectF(0, 0, 30, 15));
    auto& titulo = b.add<report::Label>(QStringLiteral("ppTitulo"), QRectF(80, 2, 40, 8));
    titulo.text = QStringLiteral("  Recibo");
    titulo.font = negrito(14);
    rotulo(b, "ppLabelFone", QStringLiteral("Fone/Fax"), 140, 10, 18);
    rotulo(b, "ppFone", {}, 158, 10, 39);
    rotulo(b, "ppLabelEmpresa", QStringLiteral("Empresa"), 0, 17, 20);
    rotulo(b, "ppEmpresa", {}, 20, 17, 120, true);
    rotulo(b, "ppLabelFilial", f ? u("Endereço") : QStringLiteral("Filial"), 0, 22, 20);
    rotulo(b, "ppFilial", {}, 20, 22, 120);
    rotulo(b, "ppCidadeEmpresa", {}, 20, 27, 120);
    rotulo(b, "ppLabelInscricao", f ? u("Inscrição Estadual") : QStringLiteral("Inscr. Est."), 0, 32, f ? 32 : 20);
    rotulo(b, "ppInscricao", {}, f ? 32 : 20, 32, 55);
    rotulo(b, "ppLabelCnpj", QStringLiteral("CNPJ"), 90, 32, 12);
    rotulo(b, "ppCnpj", {}, 102, 32, 60);
    rotulo(b, "ppLabelValor", QStringLiteral("Valor Recebido"), 120, 40, 28, true);
    rotulo(b, "ppLabelRS", QStringLiteral("R$"), 148, 40, 8, true);
    rotulo(b, "ppValorRecebido", {}, 156, 40, 41, true).align = report::HAlign::Right;
    rotulo(b, "ppDeclaro",
           f ? QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da empresa ")
             : QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da firma"),
           0, 48, 110);
    rotulo(b, "ppFirma", {}, 110, 48, 87, true);
    rotulo(b, "ppLabelImportancia", u("a importância líquida de R$"), 0, 53, 45);
    rotulo(b, "ppImportancia", {}, 45, 53, 35, true);
    memo(b, "ppExtenso", 0, 58, 197, 9);
    rotulo(b, "ppReferente", {}, 0, 68, 110);
    rotulo(b, "ppLabelTitulos", u("Título(s):"), 0, 73, 20);
    campo(b, "NUMERO_TITULO", 20, 73, 177);
    rotulo(b, "ppLabelEmissao", f ? u("Data de Emissão:") : u("Emissão(ões):"), 0, 78, 25);
    campo(b, "EMISSAO", 25, 78, 172);
    // This row ends at 87.5 and takes the place where C, D and F put their payment heading, at 84,
    // so it cannot simply be switched on for them.
    if (tipo == Tipo::E) {
        rotulo(b, "ppLabelVencimento", QStringLiteral("Vencimento(s):"), 0, 83, 25);
        campo(b, "VENCIMENTO", 25, 83, 172);
    }
}

// Closing sentence, place and date, signature and the paid party, from `y`.
void fim(report::Band& b, double y, Tipo tipo)
{
    // The block reaches 28.5 below y, where ppVia ends (24 + 4.5). With y = 112 in a band of 142
    // it ends at 140.5.
    auto& fecho = memo(b, "ppFechamento", 0, y, 197, 9);
    fecho.text = u(kFechamento);
    rotulo(b, "ppCidadeFirma", {}, 100, y + 9, 40).align = report::HAlign::Right;
    rotulo(b, "ppVirgula", QStringLiteral(","), 140, y + 9, 3);
    campo(b, "ATUAL_EMISSAO", 143, y + 9, 54);
    auto& traco = b.add<report::Shape>(QStringLiteral("ppLinhaAssinatura"), QRectF(110, y + 17, 87, 1));
    traco.shape = report::ShapeKind::HorizontalLine;
    rotulo(b, "ppAssinatura", QStringLiteral("Assinatura"), 140, y + 18.5, 25);
    rotulo(b, "ppLabelNome", QStringLiteral("Nome"), 0, y + 9, 15);
    campo(b, "RAZAO_SOCIAL_FORNECEDOR", 15, y + 9, 85);
    rotulo(b, "ppLabelEndereco", u("Endereço"), 0, y + 13.5, 15);
    campo(b, "ENDERECO", 15, y + 13.5, 85);
    rotulo(b, "ppLabelCidade", QStringLiteral("Cidade"), 0, y + 18, 15);
    campo(b, "CIDADE_FORNECEDOR", 15, y + 18, 60);
    campo(b, "UF", 75, y + 18, 10);
    rotulo(b, "ppLabelCgc", QStringLiteral("CPF/CNPJ:"), 0, y + 22.5, 17);
    campo(b, "CGC", 17, y + 22.5, 60);
    // D prints a single copy, so its text is fixed here. The other layouts start blank and write
    // the copy number while printing.
    rotulo(b, "ppVia", tipo == Tipo::D ? u("1ª Via") : QString(), 170, y + 24, 27).align = report::HAlign::Right;
}

std::unique_ptr<report::Report> novo(const char* nome, double margem = 6.35)
{
    auto r = std::make_unique<report::Report>();
    r->name = QString::fromLatin1(nome);
    r->title = QStringLiteral("Recibo");
    r->page.setPaper(QStringLiteral("A4"));
    r->page.setMargins(margem, margem, margem, margem);
    return r;
}

} // namespace

void TF_Titulo_Pagar_DataPagamento::constroiRelatorios()
{
    // The company block and logo, before every run.
    auto empresa = [this](report::Report& r, bool formatado) {
        // Gives an empty text when the query is closed, has no rows or lacks the column, so
        // missing company data leaves blanks on the receipt and does not stop the run.
        auto texto = [this](const char* campo) {
            db::Field* f = Q_Empresa_Report->Active() ? Q_Empresa_Report->FindField(QString::fromUtf8(campo)) : nullptr;
            return f && !Q_Empresa_Report->IsEmpty() ? f->AsString() : QString();
        };
        // The answers of find are used unchecked from here on, so a report passed to this lambda
        // has to own all these labels. topo and fim add them.
        r.find<report::Label>(QStringLiteral("ppFone"))->text = texto("FAX");
        r.find<report::Label>(QStringLiteral("ppEmpresa"))->text = texto("RAZAO_SOCIAL");
        r.find<report::Label>(QStringLiteral("ppFilial"))->text = texto("Filial");
        r.find<report::Label>(QStringLiteral("ppCidadeEmpresa"))->text = texto("Endereço");
        // formatado is true only for layout F, which reads the _FORMATADO columns here and
        // CIDADE_UF below.
        r.find<report::Label>(QStringLiteral("ppInscricao"))->text =
            texto(formatado ? "INSCRICAO_ESTADUAL_FORMATADO" : "INSCRICAO_ESTADUAL");
        r.find<report::Label>(QStringLiteral("ppCnpj"))->text = texto(formatado ? "CGC_FORMATADO" : "CGC");
        const bool firma = Q_Firma->Active() && !Q_Firma->IsEmpty();
        r.find<report::Label>(QStringLiteral("ppFirma"))->text =
            firma ? Q_Firma->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString() : QString();
        r.find<report::Label>(QStringLiteral("ppCidadeFirma"))->text =
            firma ? Q_Firma->FieldByName(QString::fromLatin1(formatado ? "CIDADE_UF" : "CIDADE"))->AsString() : QString();
        logotipos(r, {"ppImage1"});
    };

    // Layouts B, E and F: one receipt row, two copies on its own page; the amount is
    // what its own party was paid.
    auto copias = [this, empresa](report::Report& r, Tipo tipo) {
        // The report keeps the address of the member data source, so the rows it prints are those
        // of the latest opening of Q_Recibo. With printIfEmpty off, a run without rows prints no
        // blank receipt.
        r.body.dataSource = &dsRecibo_;
        r.printIfEmpty = false;
        // Layout C also comes through here and gets the last name, ppDetailBand1.
        report::Band& d = r.body.addBand(report::BandKind::Detail,
                                         QString::fromLatin1(tipo == Tipo::B   ? "ppDetailBand3"
                                                             : tipo == Tipo::E ? "ppDetailBand5"
                                                             : tipo == Tipo::F ? "ppDetailBand6"
                                                                               : "ppDetailBand1"),
                                         142);
        d.copies = 2;
        topo(d, tipo);
        // The handler outlives constroiRelatorios, so it holds empresa by copy and not by
        // reference. The row counter returns to -1 at each run, so the first copy of the first row
        // makes it 0 even when the same report is printed again.
        r.beforePrint = [this, empresa, tipo](report::Report& rel) {
            linhaRecibo_ = -1;
            empresa(rel, tipo == Tipo::F);
        };
        return &d;
    };

    ppReport1 = novo("ppReport1");
    ppReport5 = novo("ppReport5");
    ppRLayout_F = novo("ppRLayout_F", 5.08);
    for (auto [r, tipo] : {std::pair{ppReport1.get(), Tipo::B}, {ppReport5.get(), Tipo::E}, {ppRLayout_F.get(), Tipo::F}}) {
        report::Band* d = copias(*r, tipo);
        double y = 89;
        if (tipo == Tipo::F) {
            rotulo(*d, "ppLabelFormas", QStringLiteral("Através das formas de Pagamento:"), 0, 84, 60, true);
            // Prints one line per row of Q_FormaPagamento. The four columns are 62 + 72 + 24 + 39
            // = 197 wide, the full width of the receipt.
            auto& sub = d->add<report::SubReport>(QStringLiteral("ppSubFormas"), QRectF(0, 89, 197, kLinha));
            sub.body().dataSource = &dsFormaPagamento_;
            report::Band& linha = sub.body().addBand(report::BandKind::Detail, QStringLiteral("ppDetailBandFormas"), kLinha);
            campo(linha, "TIPO", 0, 0, 62);
            campo(linha, "DOCUMENTO", 62, 0, 72);
            campo(linha, "DATA", 134, 0, 24);
            campo(linha, "VALOR", 158, 0, 39);
            rotulo(*d, "ppLabelObs", u("Observação:"), 0, 95, 22, true);
            campo(*d, "OBSERVACAO", 22, 95, 175);
            y = 101;
        }
        // For B and E, max(89, 112) puts the closing at 112. For F, max(101, 112) - 11 gives 101,
        // just below the observation line, which ends at 99.5.
        fim(*d, std::max(y, 112.0) - (tipo == Tipo::F ? 11 : 0), tipo);
        // The handler below is stored in a band of the report this points to, so the pointer stays
        // valid for as long as the handler can run.
        report::Report* rel = r;
        // Runs for both copies of a row. The queries are reopened only for the first; the second
        // finds Q_Pagamento still on the same party and repeats its amounts.
        d->beforePrint = [this, rel, tipo](report::Band& band) {
            const bool primeira = band.currentCopy() == 1;
            // Only the first copy asks for a new page, so the second lands below it on the same
            // sheet.
            band.newPage = primeira;
            if (primeira) {
                ++linhaRecibo_;
                abrePagamento(parteAtual());
                if (tipo == Tipo::F) {
                    // Q_FormaPagamentoBeforeOpen takes the party from the row Q_Recibo stands on,
                    // so the cursor is first put on the row being printed. For the third receipt
                    // linhaRecibo_ is 2, and two steps from the first row reach the third. Without
                    // this, the forms of payment could belong to another party.
                    Q_Recibo->First();
                    Q_Recibo->MoveBy(linhaRecibo_);
                    Q_FormaPagamento->Close();
                    Q_FormaPagamento->Open();
                }
            }
            const QVariant pago = Q_Pagamento->FieldByName(QStringLiteral("VALOR_PAGO"))->Value();
            rel->find<report::Label>(QStringLiteral("ppValorRecebido"))->text = dinheiro(pago);
            rel->find<report::Label>(QStringLiteral("ppImportancia"))->text = dinheiro(pago);
            rel->find<report::Memo>(QStringLiteral("ppExtenso"))->text =
                EmParenteses(dsRecibo_.value(QStringLiteral("VALOR_TITULO")).toDouble());
            rel->find<report::Label>(QStringLiteral("ppReferente"))->text = QStringLiteral("referente ao pagamento do(s):");
            rel->find<report::Label>(QStringLiteral("ppVia"))->text = primeira ? u("1ª Via") : u("2ª Via");
            // The full discharge is given only when BAIXA_LIQUIDADA is not 0; 0 or null leaves the
            // plain sentence. Both cases write the memo, because a text set for one row would
            // otherwise stay for the next.
            if (tipo == Tipo::F)
                rel->find<report::Memo>(QStringLiteral("ppFechamento"))->text =
                    dsRecibo_.value(QStringLiteral("BAIXA_LIQUIDADA")).toInt() != 0
                        ? u(kFechamento)
                        : QStringLiteral("Por ser verdade, firmo o presente recibo. ");
        };
    }

    // Layout C: as B, with the day's payment history and its observations.
    ppReport2 = novo("ppReport2");
    {
        // copias supplies the page setup and the company block. The amounts of this layout come
        // from historico and not from Q_Pagamento, so linhaRecibo_ is not advanced here.
        report::Band* d = copias(*ppReport2, Tipo::C);
        // Four lines each, in a smaller type, so both lists fit the copy.
        QFont miuda = report::TextComponent::defaultFont();
        miuda.setPointSizeF(6.5);
        // This heading, the observation heading and both memos start hidden; historico shows them
        // when it writes their text.
        auto& formas = rotulo(*d, "ppLabelFormas", QStringLiteral("Através das formas de pagamento:"), 0, 84, 60, true);
        formas.visible = false;
        // This memo covers 88.5 to 100.5 and the observations 101 to 113, just above the closing
        // at 114. Neither stretches, so the number of lines has to stay within what 12 mm can
        // take.
        auto& descricoes = memo(*d, "ppFormas", 0, 88.5, 197, 12);
        descricoes.font = miuda;
        descricoes.visible = false;
        rotulo(*d, "ppLabelObs", u("Observações:"), 0, 101, 22, true).visible = false;
        auto& notas = memo(*d, "ppObservacoes", 22, 101, 175, 12);
        notas.font = miuda;
        notas.visible = false;
        fim(*d, 114, Tipo::C);
        d->beforePrint = [this](report::Band& band) {
            const bool primeira = band.currentCopy() == 1;
            band.newPage = primeira;
            // The second copy needs no new query, since the texts set for the first are still in
            // the components. The 4 keeps both lists within the fixed height of their memos.
            if (primeira)
                historico(*ppReport2, 4, true);
            ppReport2->find<report::Label>(QStringLiteral("ppVia"))->text = primeira ? u("1ª Via") : u("2ª Via");
        };
    }

    // Layout D: one receipt, one copy, per party: its head when the party starts, the
    // day's payments once per receipt row, the closing when the party ends.
    ppReport3 = novo("ppReport3");
    {
        report::Report& r = *ppReport3;
        r.body.dataSource = &dsRecibo_;
        r.printIfEmpty = false;
        // A change of CODIGO_FORNECEDOR from one row to the next starts a new receipt, so the rows
        // of a party have to arrive together; a party split over two places would get two
        // receipts.
        report::Group& g = r.body.addGroup(QStringLiteral("ppGroup2"), QStringLiteral("CODIGO_FORNECEDOR"));
        g.newPage = true;
        g.header().name = QStringLiteral("ppGroupHeaderBand2");
        // Covers the head down to the payment heading, which ends at 88.5.
        g.header().height = 90;
        topo(g.header(), Tipo::D);
        rotulo(g.header(), "ppLabelFormas", QStringLiteral("Através das formas de pagamento:"), 0, 84, 60, true).visible = false;
        report::Band& d = r.body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand2"), kLinha + 1);
        // Stretches, unlike the memos of layout C, because this receipt starts its own page and
        // lists the payments without a limit.
        memo(d, "ppFormas", 0, 0, 197, kLinha, true).visible = false;
        g.footer().name = QStringLiteral("ppGroupFooterBand2");
        // Leaves room for the closing block, which runs from 2 to 30.5.
        g.footer().height = 32;
        fim(g.footer(), 2, Tipo::D);
        r.beforePrint = [this, empresa](report::Report& rel) { empresa(rel, false); };
        // The group header comes before the detail of its party, so the ppFormas text is ready
        // when the detail band prints. A limit of 0 takes in every payment. The false is required:
        // this layout has no ppLabelObs or ppObservacoes for historico to find.
        g.header().beforePrint = [this](report::Band&) { historico(*ppReport3, 0, false); };
    }

    // Layout A: one receipt per title, two to a page.
    ppReport4 = novo("ppReport4");
    {
        report::Report& r = *ppReport4;
        r.body.dataSource = &dsReciboA_;
        r.printIfEmpty = false;
        // Both bands of this group have no height. The group is there for its header handler,
        // which runs when another title starts and writes the amount in words.
        report::Group& g = r.body.addGroup(QStringLiteral("ppGroup4"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
        g.header().name = QStringLiteral("ppGroupHeaderBand4");
        g.header().height = 0;
        g.footer().height = 0;
        // No page break is requested: two bands of 142 fill a page, and the third title flows to
        // the next one.
        report::Band& d = r.body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand4"), 142);
        auto& titulo = d.add<report::Label>(QStringLiteral("ppTituloA"), QRectF(70, 2, 57, 8));
        titulo.text = QStringLiteral("R E C I B O");
        titulo.font = negrito(14);
        titulo.align = report::HAlign::Center;
        // Caption and column of each amount row. The loop places them at 14, 19, 24 and 29, so the
        // last ends at 33.5, above RECEBEMOS_DE at 38.
        const char* const linhas[][2] = {{"VALOR .....................", "VALOR"},
                                         {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                         {"DESCONTOS...........", "DESCONTOS"},
                                         {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
        double y = 14;
        for (const auto& l : linhas) {
            // No handler looks these labels up, so they carry no name.
            rotulo(d, "", u(l[0]), 110, y, 40, true);
            rotulo(d, "", QStringLiteral("R$"), 150, y, 7);
            // The second section of the format gives negative amounts a leading minus.
            campo(d, l[1], 157, y, 40, "#,0.00;-#,0.00").align = report::HAlign::Right;
            y += 5;
        }
        campo(d, "RECEBEMOS_DE", 0, 38, 197).font = negrito();
        rotulo(d, "ppLabelImportancia", u("A Importância de :"), 0, 44, 35);
        memo(d, "ppExtensoA", 35, 44, 162, 9);
        rotulo(d, "ppLabelReferente", QStringLiteral("Referente a:"), 0, 55, 25);
        campo(d, "NUMERO_TITULO", 25, 55, 172);
        campo(d, "DATA_VENCIMENTO_DESC", 100, 64, 97).align = report::HAlign::Right;
        rotulo(d, "ppLabelBanco", QStringLiteral("BANCO"), 0, 74, 20);
        campo(d, "BANCO", 20, 74, 30);
        rotulo(d, "ppLabelAgencia", QStringLiteral("AGENCIA"), 55, 74, 20);
        campo(d, "AGENCIA", 75, 74, 30);
        rotulo(d, "ppLabelConta", QStringLiteral("C/ CORRENTE"), 110, 74, 25);
        campo(d, "CONTA", 135, 74, 40);
        auto& traco = d.add<report::Shape>(QStringLiteral("ppLinhaA"), QRectF(0, 88, 120, 1));
        traco.shape = report::ShapeKind::HorizontalLine;
        campo(d, "RAZAO_SOCIAL_FORNECEDOR", 0, 90, 120);
        campo(d, "ENDERECO", 0, 95, 120);
        campo(d, "CIDADE_FORNECEDOR", 0, 100, 60);
        campo(d, "UF", 60, 100, 10);
        rotulo(d, "ppLabelCgcA", QStringLiteral("CNPJ/CPF:"), 0, 105, 20);
        campo(d, "CGC", 20, 105, 60);
        rotulo(d, "ppLabelFoneA", QStringLiteral("FONE:"), 90, 105, 12);
        campo(d, "FONE", 102, 105, 50);
        // The memo sits in the detail band, so its text has to be in place before that band
        // prints; the header handler is early enough.
        g.header().beforePrint = [this](report::Band&) {
            ppReport4->find<report::Memo>(QStringLiteral("ppExtensoA"))->text =
                EmParenteses(dsReciboA_.value(QStringLiteral("VALOR")).toDouble());
        };
    }
}

// Loads the payments of the current party on the typed day and writes them into r: reference line,
// total, total in words, list of payments and, when asked, the observations. Every component
// looked up here has to exist in r, because the answers of find are used unchecked.
void TF_Titulo_Pagar_DataPagamento::historico(report::Report& r, int limite, bool observacoes)
{
    // Cleared first, so a party without payments prints zero and not the total of the party
    // before.
    v_valor_titulo = 0;
    QStringList descricoes, notas;
    QString referencia;
    Q_HistoricoPagamento->Close();
    Q_HistoricoPagamento->ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetValue(parteAtual());
    const std::optional<QDate> dia = DataPagamento();
    // The day goes in as midnight. Without a day, a null that still has the date-time type is
    // passed, so the parameter keeps its type.
    Q_HistoricoPagamento->ParamByName(QStringLiteral("DATA"))
        ->SetValue(dia ? QVariant(QDateTime(*dia, QTime(0, 0))) : QVariant(QMetaType(QMetaType::QDateTime)));
    Q_HistoricoPagamento->Open();
    if (!Q_HistoricoPagamento->IsEmpty()) {
        Q_HistoricoPagamento->First();
        // The reference data and the total are taken from the first row only and stand for the
        // whole list.
        referencia = textoReferencia(Q_HistoricoPagamento->FieldByName(QStringLiteral("QTD_BAIXAS"))->AsInteger(),
                                     Q_HistoricoPagamento->FieldByName(QStringLiteral("DATA_BAIXA"))->Value(),
                                     Q_HistoricoPagamento->FieldByName(QStringLiteral("DATA_PAGAMENTO"))->AsDateTime().date());
        // The total comes ready from the query and is not summed in the loop, so cutting the list
        // does not lower it: with six payments and a limit of 4, four lines print beside the
        // unchanged TOTAL_VALOR_LIQUIDO.
        v_valor_titulo = Q_HistoricoPagamento->FieldByName(QStringLiteral("TOTAL_VALOR_LIQUIDO"))->AsFloat();
        QVariant tituloAnterior;
        for (; !Q_HistoricoPagamento->Eof(); Q_HistoricoPagamento->Next()) {
            // Tested before a row is added, so with a limit of 4 the fifth row ends the loop. Both
            // lists grow together, so one size speaks for both.
            if (limite > 0 && descricoes.size() >= limite)
                break;
            descricoes << Q_HistoricoPagamento->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
            const QVariant titulo = Q_HistoricoPagamento->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->Value();
            const QString nota = Q_HistoricoPagamento->FieldByName(QStringLiteral("OBSERVACAO"))->AsString();
            // The title number goes only before the first of several consecutive payments of one
            // title: rows of titles 10, 10 and 11 show it on the first and the third.
            // tituloAnterior starts out invalid, so the first row counts as a change.
            notas << (titulo != tituloAnterior
                          ? Q_HistoricoPagamento->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString() + nota
                          : nota);
            tituloAnterior = titulo;
        }
    }
    // Also reached without payments: the reference and the lists are then empty and the amounts
    // zero, which overwrites what the previous party left in the components.
    r.find<report::Label>(QStringLiteral("ppReferente"))->text = referencia;
    r.find<report::Label>(QStringLiteral("ppValorRecebido"))->text = dinheiro(v_valor_titulo);
    r.find<report::Label>(QStringLiteral("ppImportancia"))->text = dinheiro(v_valor_titulo);
    r.find<report::Memo>(QStringLiteral("ppExtenso"))->text = EmParenteses(v_valor_titulo);
    r.find<report::Label>(QStringLiteral("ppLabelFormas"))->visible = true;
    auto* formas = r.find<report::Memo>(QStringLiteral("ppFormas"));
    formas->text = descricoes.join(u'\n');
    formas->visible = true;
    // The notes are gathered in either case, but only layout C has components to show them.
    if (observacoes) {
        r.find<report::Label>(QStringLiteral("ppLabelObs"))->visible = true;
        auto* obs = r.find<report::Memo>(QStringLiteral("ppObservacoes"));
        obs->text = notas.join(u'\n');
        obs->visible = true;
    }
}

} // namespace talvo::finance::payables
