/*
 * Prints the outgoing invoices of two plants in one job, with a page for each invoice. Both forms
 * share one class; a FormaVorlena table holds the rows, columns and texts that differ, and its
 * norte flag selects the few differences in behaviour. imprime() opens the job and walks
 * Q_Imprime_Nota, and nota() numbers, draws, records and advances. The order header, items, footer
 * matters: itens() leaves the item and observation queries ready for rodape(), and the number must
 * be in the form variable before anything is drawn.
 */
#include "layouts/outgoing/U_NotaSaidaVorlena.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QSettings>

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");

// Row first and column second, the order in which Imp takes them.
struct Celula {
    int linha, coluna;
};

// Where the two forms differ.
struct FormaVorlena {
    // Besides the positions, this flag decides how the printer is chosen, whether styles apply,
    // how long numbers are cut and whether due dates are printed.
    bool norte;
    const char* componente;
    int colunas;
    int linhaCabecalho;                 // the row of "XX" and the form number; the others follow
    // The tables below are filled by position, so a cell added, removed or moved here must be
    // changed at the same place in both of them.
    Celula natureza, codigoNatureza, nome, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao, hora, selo;
    int primeiroItem;
    // tamanhoUnidade is not a column: it is how many letters of the unit of measure fit between
    // its column and the quantity.
    int colunaCst, colunaUnidade, colunaQuantidade, colunaPeso, tamanhoUnidade;
    // The row where the body text starts, chosen in itens() by how many items were printed.
    int obsCorpoAte9, obsCorpo11e12, obsCorpo13;
    int linhaObservacoes, linhaTotais, linhaTransporte, linhaVolumes;
    int colunaTipoFrete, colunaUfTransp;
    // First and last row for the lines of Q_Observacao; rodape() drops what does not fit between
    // them.
    int linhaObservacao, limiteObservacao;
    // The slaughter text takes linhaAbate and the row below it; the counterfoil takes linhaCanhoto
    // and the second row below it.
    int linhaAbate, linhaCanhoto;
    const char* abatePrincipal;
};

// The main plant's form. Its observations have rows 53 to 56, directly above the slaughter text on
// 57 and 58.
const FormaVorlena kVorlena{
    false, "RDprint4", 96, 3,
    {8, 2}, {8, 30}, {11, 2}, {11, 62}, {11, 85}, {13, 2}, {13, 53}, {13, 73}, {13, 85}, {15, 2}, {15, 38}, {15, 57},
    {15, 62}, {14, 86}, {16, 10},
    19, 51, 55, 57, 65, 2,
    35, 36, 37,
    39, 41, 46, 50,
    56, 71,
    53, 56,
    57, 62,
    "GADO ABATIDO NO FRIGOIFICO VORLENA LTDA ",
};

// The northern form. Its slaughter text takes rows 56 and 57, and vencimentos() picks its own row
// around that, so moving linhaAbate means changing the rows written there too.
const FormaVorlena kVorlenaNorte{
    true, "RDprint", 166, 2,
    {7, 2}, {7, 30}, {10, 2}, {10, 62}, {10, 86}, {12, 2}, {12, 52}, {12, 73}, {12, 86}, {14, 2}, {14, 37}, {14, 56},
    {14, 62}, {14, 86}, {15, 10},
    23, 50, 54, 56, 64, 3,
    34, 35, 36,
    38, 40, 45, 49,
    55, 70,
    52, 55,
    56, 61,
    "GADO ABATIDO NO FRIGORIFICO VORLENA LTDA ",
};

// The tax numbers of the slaughtering plants are the deployment's: installation settings,
// the demo installation's values when none are set.
QString cnpjAbate(const char* chave, const char* demo)
{
    // The second argument of value() is returned when the key is absent. A key that is present but
    // empty yields an empty text, not the demo number.
    return QSettings().value(QStringLiteral("Layouts/") + QLatin1String(chave), QString::fromLatin1(demo)).toString();
}

// Holds references to the form, its components and one of the two constant tables, so it must not
// outlive the form. One object serves one run.
class NotaVorlena {
public:
    NotaVorlena(plugin::PrintForm& forma, const FormaVorlena& f)
        : forma_(forma)
        , f_(f)
        , rd_(Componente(forma, QString::fromLatin1(f.componente)))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    void imprime()
    {
        // Read once for the run; itens() uses it to choose the item query.
        calculo_ = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString();
        // The main plant picks its printer before anything is opened, so cancelling simply returns
        // with no job to close.
        if (!f_.norte && !DialogoImpressora(forma_, QStringLiteral("PrintDialog1")).Execute())
            return;
        rd_.TamanhoQteLinhas = 66;
        rd_.TamanhoQteColunas = f_.colunas;
        rd_.FonteTamanhoPadrao = S12cpp;
        rd_.Abrir(f_.norte);
        // The northern form's set-up window needs the job open first, so refusing it ends the run
        // through ui::Abort instead of a return.
        if (f_.norte && !rd_.Setup())
            ui::Abort();
        // The job is already open at this point, so opening the invoices goes through
        // ImprimeDocumento just as drawing them does.
        ImprimeDocumento(rd_, [this] { AbreNotas(forma_, Canal::Tabela); });
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    bool controla() const { return forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0; }

    // Vorlena's cells print in its style, the northern form's plainly.
    void cel(int linha, int coluna, const QString& t, TFonte estilo = normal)
    {
        if (f_.norte)
            rd_.Imp(linha, coluna, t);
        else
            rd_.ImpF(linha, coluna, t, estilo);
    }
    void cel(Celula c, const QString& t, TFonte estilo = normal) { cel(c.linha, c.coluna, t, estilo); }

    // The form number: Vorlena shows six digits at most, the northern form every digit.
    void numeroFormulario(int linha, TFonte estilo)
    {
        // On the main form 1234567 has seven digits and prints as 234567, while 1234 goes through
        // the mask and prints as 001234. The cut affects the printed text alone: numero() and the
        // update keep the whole number.
        const QString digitos = QString::number(qint64(numero()));
        if (!f_.norte && digitos.size() > 6)
            rd_.Imp(linha, 86, digitos.right(6));
        else
            cel(linha, 86, Mascara(QStringLiteral("000000"), numero()), estilo);
    }

    void nota()
    {
        // Declared outside the if so that the draw lives until nota() ends, past the call to
        // AtualizaNota, and not just until the number has been read.
        std::optional<NumeroFormulario> sorteio;
        if (!controla()) {
            sorteio.emplace(frame::Data_Base());
            double n = sorteio->proximo(bruto("Codigo_Empresa"));
            // The main plant's number goes through SemSeisZeros before it is stored, so the
            // header, the counterfoil and the update all work with the same converted value.
            if (!f_.norte)
                n = SemSeisZeros(n);
            forma_.setField(QStringLiteral("numero_nota_inicial"), n);
        }
        cabecalho();
        itens();
        rodape();
        // Comes after the whole page has been drawn: an exception in the header, items or footer
        // leaves the invoice without its update and the controlled number unstepped.
        AtualizaNota(forma_, numero());
        if (controla())
            forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        notas_.Next();
        // A new page is asked for when another invoice follows, so the job does not end with a
        // blank sheet.
        if (!notas_.Eof())
            rd_.Novapagina();
    }

    void cabecalho()
    {
        cel(f_.linhaCabecalho, 60, QStringLiteral("XX"));
        numeroFormulario(f_.linhaCabecalho, normal);
        // The northern box takes 28 letters of the description; the main one takes the code, a
        // hyphen and 25 letters.
        cel(f_.natureza, f_.norte ? texto("DESCRICAO_NATUREZA_OPERACAO").left(28)
                                  : texto("CODIGO_NATUREZA_OPERACAO") + u'-' + texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        cel(f_.codigoNatureza, texto("CODIGO_NATUREZA_OPERACAO"));
        cel(f_.nome, texto("NOME_ENTIDADE_CLIENTE"));
        cel(f_.documento, DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        cel(f_.emissao, texto("DATA_EMISSAO"));
        cel(f_.endereco, texto("ENDERECO_CLIENTE"));
        cel(f_.bairro, texto("BAIRRO_CLIENTE"));
        cel(f_.cep, texto("CEP_CLIENTE"));
        cel(f_.saida, texto("DATA_SAIDA"));
        cel(f_.cidade, texto("CIDADE_CLIENTE"));
        cel(f_.fone, texto("FONE_CLIENTE"));
        cel(f_.uf, texto("UF_CLIENTE"));
        // The state registration is formatted by a database function that needs the person type
        // and the state as well. A select from DUAL returns one row, so the field is read without
        // testing for an empty result.
        db::Query inscricao;
        inscricao.SetDatabase(&frame::Data_Base());
        inscricao.SQL().Add(QStringLiteral(
            "Select talvo.formata_rg_inscricao(:inscricao, :tipo_pessoa, :uf ) INSCRICAO_ESTADUAL_CLIENTE From DUAL "));
        inscricao.ParamByName(QStringLiteral("inscricao"))->SetValue(bruto("INSCRICAO_ESTADUAL_CLIENTE"));
        inscricao.ParamByName(QStringLiteral("tipo_pessoa"))->SetValue(bruto("tipo_pessoa"));
        inscricao.ParamByName(QStringLiteral("uf"))->SetValue(bruto("UF_CLIENTE"));
        inscricao.Open();
        cel(f_.inscricao, inscricao.FieldByName(QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE"))->AsString());
        // The clock is the database server's, not the workstation's. Five characters keep hours
        // and minutes: 14:05:33 prints as 14:05.
        rd_.Imp(f_.hora.linha, f_.hora.coluna, format::TimeToStr(frame::DataServidor()).left(5));
        if (UtilizaSeloFiscal(forma_))
            cel(f_.selo, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + texto("SELO_FISCAL"));
    }

    void itens()
    {
        itens_.Close();
        // For METODO_E the item query takes over the text of Q_Item_Nota_MetodoC. This is done
        // while it is closed and before its parameter is set.
        if (calculo_ == u"METODO_E")
            itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_MetodoC")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        const auto campo = [this](const char* nome) { return itens_.FieldByName(QString::fromLatin1(nome)); };
        int linha = f_.primeiroItem, n = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            cel(linha, 1, Mascara(f_.norte ? QStringLiteral("#####") : QStringLiteral("####"), campo("CODIGO_PRODUTO")->AsFloat(), 5),
                comp12);
            cel(linha, 7, campo("DESCRICAO")->AsString().left(40), comp12);
            cel(linha, f_.colunaCst, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString(), comp12);
            cel(linha, f_.colunaUnidade, campo("CODIGO_UNIDADE_MEDIDA")->AsString().left(f_.tamanhoUnidade), comp12);
            cel(linha, f_.colunaQuantidade, Mascara(QStringLiteral("00#.###"), campo("QUANTIDADE")->AsFloat(), 7), comp12);
            cel(linha, f_.colunaPeso, Mascara(QStringLiteral("#####.00"), campo("PESO_LIQUIDO")->AsFloat(), 6), comp12);
            cel(linha, 72, Mascara(QStringLiteral("###,##0.00"), campo("VALOR_UNITARIO")->AsFloat(), 8), comp12);
            cel(linha, 83, Mascara(kValor, campo("TOTAL_ITEM")->AsFloat(), 10), comp12);
            cel(linha, 94, Mascara(QStringLiteral("#0"), campo("ALIQUOTA_ICMS")->AsFloat()), comp12);
            ++linha;
            ++n;
        }
        // The body text starts on a fixed row that depends on the item count. Ten items match none
        // of the cases, so linha stays where the loop left it, just below the last item: row 29 on
        // the main form (19 + 10) and 33 on the northern one (23 + 10).
        if (n <= 9)
            linha = f_.obsCorpoAte9;
        else if (n == 11 || n == 12)
            linha = f_.obsCorpo11e12;
        else if (n >= 13)
            linha = f_.obsCorpo13;
        // Outside the test below because rodape() walks Q_Observacao even when this invoice has no
        // body text.
        AbreObservacao(forma_, bruto("sequencial_nota_saida"));
        if (!notas_.FieldByName(QStringLiteral("Observacoes_Corpo"))->IsNull())
            for (const QString& l : QuebraTexto(frame::JuntaLinhas(texto("Observacoes_Corpo")), 61))
                rd_.Imp(linha++, 11, l);
    }

    void rodape()
    {
        // Takes the freight type from the item query, which itens() leaves open; closing it there
        // would break this call and the volume species below.
        ReabreParametrosEFrete(forma_, bruto("sequencial_nota_saida"), itens_.FieldByName(QStringLiteral("tipo_frete"))->AsString());
        // The net weight in the volumes row comes from this query, while the gross weight comes
        // from the invoice row.
        db::Query& peso = Consulta(forma_, QStringLiteral("Q_PesoNota"));
        peso.Close();
        peso.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        peso.Open();

        if (!notas_.FieldByName(QStringLiteral("observacoes"))->IsNull())
            rd_.Imp(f_.linhaObservacoes, 40, texto("observacoes"));
        const auto montante = [this](const char* campo) { return Mascara(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        const int t = f_.linhaTotais;
        cel(t, 8, montante("BASE_ICMS"), normal);
        cel(t, 24, montante("IMPOSTO_ICMS"), normal);
        cel(t, 50, zero, normal);
        cel(t, 70, zero, normal);
        cel(t, 82, montante("total_produtos"), normal);
        cel(t + 2, 8, FreteEmBranco(forma_) ? zero : montante("frete"), normal);
        cel(t + 2, 24, zero, normal);
        cel(t + 2, 50, montante("despesas_acessorias"), normal);
        cel(t + 2, 70, montante("VALOR_TOTAL_IPI"), normal);
        cel(t + 2, 82, montante("valor_total"), normal);
        const int c = f_.linhaTransporte;
        cel(c, 2, texto("razao_social_transportadora"), normal);
        cel(c, f_.colunaTipoFrete, texto("tipo_frete"), normal);
        cel(c, 59, texto("PLACA_VEICULO"), normal);
        const QString cgc = texto("cgc_transportadora");
        // On the main form a carrier number of 14 characters is taken as a bare CNPJ and formatted
        // as a legal entity's. Another length, or the northern form, prints the text as stored.
        cel(c, 75, !f_.norte && cgc.size() == 14 ? DocumentoCliente(QStringLiteral("J"), cgc) : cgc, normal);
        cel(c + 2, 2, texto("endereco_transportadora"), normal);
        cel(c + 2, 48, f_.norte ? texto("cidade_transportadora") : texto("cidade_transportadora").left(18), normal);
        cel(c + 2, f_.colunaUfTransp, texto("uf_transportadora"), normal);
        cel(c + 2, 75, texto("inscricao_estadual_transp"), normal);
        const int v = f_.linhaVolumes;
        cel(v, 10, texto("quantidade_volumes"), normal);
        // Decided by the quantity in the item query as itens() left it: up to 1 shows the
        // invoice's own species, more shows DIVERSOS.
        cel(v, 20, itens_.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() <= 1 ? texto("especie_volumes")
                                                                                  : QStringLiteral("DIVERSOS"),
            normal);
        cel(v, 67, Mascara(QStringLiteral("###.000"), valor("peso_bruto")), normal);
        cel(v, 84, Mascara(QStringLiteral("###.000"), peso.FieldByName(QStringLiteral("peso_liquido"))->AsFloat()), normal);

        db::Query& observacao = Consulta(forma_, QStringLiteral("Q_Observacao"));
        int linha = f_.linhaObservacao;
        for (observacao.First(); !observacao.Eof(); observacao.Next())
            for (const QString& l :
                 QuebraTexto(frame::JuntaLinhas(observacao.FieldByName(QStringLiteral("observacao"))->AsString()), 61))
                if (linha <= f_.limiteObservacao)
                    rd_.ImpF(linha++, 2, l, comp17);

        const double empresa = valor("Codigo_Empresa");
        QString abate1, abate2;
        // Company 1 gets the main plant's text when the order category is below 210, and company 2
        // gets its own. In the remaining cases both texts stay empty, and that emptiness later
        // skips the two rows and moves the due dates.
        if (empresa == 1 && valor("Categoria_pedido_nota") < 210) {
            abate1 = QString::fromLatin1(f_.abatePrincipal);
            abate2 = QStringLiteral("CORVELINA/SP - CNPJ ") + cnpjAbate("CnpjAbateVorlena", "43.210.987/0001-06");
        } else if (empresa == 2) {
            abate1 = QStringLiteral("GADO ABATIDO NO FRIGORIFICO OSTROVA LTDA ");
            abate2 = QStringLiteral("PELDORA/SP - CNPJ ") + cnpjAbate("CnpjAbateOstrova", "56.789.012/0001-34");
        }
        if (f_.norte)
            vencimentos(!abate1.isEmpty());
        if (!abate1.isEmpty()) {
            cel(f_.linhaAbate, 1, abate1, comp12);
            cel(f_.linhaAbate + 1, 1, abate2, comp12);
        }
        cel(f_.linhaCanhoto, 54, QStringLiteral("RG:"), comp12);
        numeroFormulario(f_.linhaCanhoto, comp12);
        cel(f_.linhaCanhoto + 2, 20, texto("NOME_CLIENTE"), comp12);
        cel(f_.linhaCanhoto + 2, 75, QStringLiteral("R$ ") + montante("valor_total"), comp12);
    }

    // The due dates of an order charged by collection (species of type 'CO').
    void vencimentos(bool comAbate)
    {
        db::Query cobranca;
        cobranca.SetDatabase(&frame::Data_Base());
        // Selects a constant because only the existence of a row matters: no row means the order
        // is not charged this way, and the method leaves without printing.
        cobranca.SQL().setLines({QStringLiteral("Select 1 "), QStringLiteral("  from talvo_ven.pedido p,"),
                                 QStringLiteral("       talvo_fin.especie_cobranca e"),
                                 QStringLiteral(" where p.sequencial_pedido = :sequencial_pedido "),
                                 QStringLiteral("   and p.id_especie_cobranca = e.id_especie_cobranca"),
                                 QStringLiteral("   and e.tipo = 'CO' ")});
        cobranca.ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(bruto("sequencial_pedido"));
        cobranca.Open();
        if (cobranca.Eof())
            return;
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        fatura.Close();
        fatura.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        fatura.Open();
        QString linha = QStringLiteral("Venc. ");
        for (fatura.First(); !fatura.Eof(); fatura.Next())
            linha += fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString() + QStringLiteral("  ");
        fatura.Close();
        // With the slaughter text present row 57 is taken by its second line, so the dates move up
        // to 55; without it they use 57.
        rd_.ImpF(comAbate ? 55 : 57, 1, linha, comp17);
    }

    plugin::PrintForm& forma_;
    const FormaVorlena& f_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    QString calculo_;
};

} // namespace

void ImprimeNotaSaidaVorlena(void* formVariable)
{
    NotaVorlena(FormaChamadora(formVariable, kNotaFaturada), kVorlena).imprime();
}

void ImprimeNotaSaidaVorlenaNorte(void* formVariable)
{
    NotaVorlena(FormaChamadora(formVariable, kNotaFaturada), kVorlenaNorte).imprime();
}

} // namespace talvo::layouts
