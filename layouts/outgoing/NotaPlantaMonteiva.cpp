#include "layouts/outgoing/NotaPlantaMonteiva.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <optional>

namespace talvo::layouts {

using namespace textprint;

namespace {

constexpr int kLimiteCorpo = 20;
const QString kValor = QStringLiteral("###,###,##0.00");
const QString kMontante = QStringLiteral("#,###,##0.00");

class NotaPlanta {
public:
    NotaPlanta(plugin::PrintForm& forma, const PlantaMonteiva& planta)
        : forma_(forma)
        , p_(planta)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    void imprime()
    {
        rd_.TamanhoQteLinhas = p_.linhas;
        rd_.TamanhoQteColunas = p_.colunas;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    db::Field* item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }
    double numero() const { return forma_.field(QStringLiteral("numero_nota_inicial")).toDouble(); }
    QString numeroImpresso() const { return Mascara(QStringLiteral("000000"), numero()); }

    void nota()
    {
        rd_.Abrir(true);
        // A cancelled set-up ends the run before anything is numbered or written.
        if (!rd_.Setup())
            ui::Abort();
        rd_.OpcoesPreview.BotaoImprimir = rd_.OpcoesPreview.Preview ? Inativo : Ativo;
        // The number drawn here stays locked until this invoice's update commits it.
        std::optional<NumeroFormulario> sorteio;
        if (forma_.field(QStringLiteral("controla_formulario")).toDouble() == 0) {
            sorteio.emplace(frame::Data_Base());
            forma_.setField(QStringLiteral("numero_nota_inicial"), sorteio->proximo(bruto("Codigo_Empresa")));
        }
        cabecalho();
        suframa_ = valor("VALIDA_SUFRAMA") != 0 && !notas_.FieldByName(QStringLiteral("SUFRAMA"))->IsNull()
            && notas_.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime()
                <= notas_.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->AsDateTime();
        if (p_.extenso)
            titulosComExtenso();
        else
            titulos();
        corpo();
        rodape();
        canhoto();
        if (!rd_.OpcoesPreview.Preview && texto("SITUACAO") != u"I") {
            AtualizaNotaC(forma_, numero());
            if (forma_.field(QStringLiteral("controla_formulario")).toDouble() > 0)
                forma_.setField(QStringLiteral("numero_nota_inicial"), numero() + 1);
        }
        notas_.Next();
        rd_.Fechar();
    }

    void cabecalho()
    {
        const auto& c = p_.cab;
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.Imp(c[0], c[1], QStringLiteral("XX"));
        rd_.ImpF(c[2], c[3], numeroImpresso(), expandido);
        rd_.ImpF(c[4], c[5], texto("DESCRICAO_NATUREZA_OPERACAO").left(40), p_.naturezaComp17 ? comp17 : TFonte{});
        rd_.Imp(c[6], c[7], Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(c[8], c[9], texto("NOME_CLIENTE"));
        rd_.Imp(c[10], c[11], estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                          : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(c[12], c[13], texto("DATA_EMISSAO"));
        rd_.Imp(c[14], c[15], texto("ENDERECO_CLIENTE"));
        rd_.Imp(c[16], c[17], texto("BAIRRO_CLIENTE"));
        rd_.Imp(c[18], c[19], texto("CEP_CLIENTE"));
        rd_.Imp(c[20], c[21], texto("DATA_SAIDA"));
        rd_.Imp(c[22], c[23], texto("CIDADE_CLIENTE"));
        rd_.Imp(c[24], c[25], texto("FONE_CLIENTE"));
        rd_.Imp(c[26], c[27], texto("UF_CLIENTE"));
        rd_.Imp(c[28], c[29], estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
        rd_.Imp(c[30], c[31], texto("HORA_SAIDA"));
    }

    db::Query& abreFatura()
    {
        db::Query& fatura = Consulta(forma_, QStringLiteral("Q_Fatura"));
        fatura.Close();
        fatura.ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("sequencial_nota_saida"));
        fatura.Open();
        return fatura;
    }
    QString numeroDoTitulo(db::Query& fatura) const
    {
        const QString antigo = fatura.FieldByName(QStringLiteral("numero_titulo"))->AsString();
        return texto("SITUACAO") == u"I" ? antigo : NumeroTituloRenumerado(antigo, numero());
    }

    // The titles print with the numbers the invoice's update gives them; nothing is
    // renumbered before the print, so a preview leaves them as they were. A reprinted
    // invoice ('I') keeps the numbers it has. Two a row; the fifth only in the right half.
    void titulos()
    {
        db::Query& fatura = abreFatura();
        int n = 0;
        for (fatura.First(); !fatura.Eof(); fatura.Next()) {
            if (++n > p_.titulos)
                break;
            const int linha = 17 + (n - 1) / 2;
            const bool direita = n % 2 == 0 || n == 5;
            const QString numeroTitulo = numeroDoTitulo(fatura);
            rd_.Imp(linha, direita ? 79 : 12, numeroTitulo);
            rd_.Imp(linha, direita ? 104 : 38, fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString());
            rd_.Imp(linha, direita ? 123 : 57,
                    frame::PreencheEsquerda(format::FormatFloat(kValor, fatura.FieldByName(QStringLiteral("valor"))->AsFloat()), 10));
        }
        fatura.Close();
    }

    // The amount in words in rows of 80 from row 25; the titles one a row from the row of
    // its last words row, with the numbers the invoice's update gives them.
    void titulosComExtenso()
    {
        forma_.setField(QStringLiteral("extenso"), valor("VALOR_TOTAL"));
        const QString palavras = forma_.field(QStringLiteral("extenso")).toString().toUpper();
        int linha = 25;
        for (int i = 0; i < 3; ++i) {
            const QString parte = palavras.mid(80 * i, 80);
            if (parte.isEmpty())
                break;
            if (i > 0)
                ++linha;
            rd_.Imp(linha, 14, frame::RemoveAcentos(parte));
        }
        db::Query& fatura = abreFatura();
        int n = 0;
        for (fatura.First(); !fatura.Eof() && n < 5; fatura.Next()) {
            if (++n > 1)
                ++linha;
            const QString numeroTitulo = numeroDoTitulo(fatura);
            rd_.Imp(linha, 101, numeroTitulo);
            rd_.Imp(linha, 123, fatura.FieldByName(QStringLiteral("data_vencimento"))->AsString());
            rd_.Imp(linha, 145,
                    frame::PreencheEsquerda(format::FormatFloat(kValor, fatura.FieldByName(QStringLiteral("valor"))->AsFloat()), 10));
        }
        fatura.Close();
    }

    void corpo()
    {
        itens_.Close();
        itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        itens_.Open();
        int linha = p_.linhaItens, linhasCorpo = 0;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            ++linhasCorpo;
            if (!item("CODIGO_PRODUTO")->IsNull()) {
                rd_.Imp(linha, p_.colCodigo, Mascara(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat(), 7));
                rd_.Imp(linha, p_.colCorpo, item("DESCRICAO")->AsString().left(40));
                const double quantidade = item("QUANTIDADE")->AsFloat();
                if (quantidade != 0)
                    rd_.Imp(linha, p_.colQuantidade, Mascara(QStringLiteral("00#.###"), quantidade, 7));
                if (p_.colClassificacao)
                    rd_.Imp(linha, p_.colClassificacao, item("CODIGO_CLASSIFICACAO")->AsString().left(5));
                rd_.Imp(linha, p_.colSituacao, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
                rd_.Imp(linha, p_.colUnidade, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
                rd_.Imp(linha, p_.colPeso, item("CODIGO_UNIDADE_MEDIDA_FATURAM")->IsNull()
                                       ? Mascara(QStringLiteral("#####.00"), item("PESO_LIQUIDO")->AsFloat(), 7)
                                       : Mascara(QStringLiteral("00#.###"), quantidade, 7));
                rd_.Imp(linha, p_.colUnitario, Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
                rd_.Imp(linha, p_.colTotal, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
                if (!suframa_)
                    rd_.Imp(linha, p_.colAliquota, Mascara(QStringLiteral("#0.0"), item("ALIQUOTA_ICMS")->AsFloat()));
            } else if (!item("OBSERVACAO_CORPO")->IsNull()) {
                ImprimeQuebrandoLinhas(rd_, item("OBSERVACAO_CORPO")->AsString(), linha, p_.colCorpo, &linhasCorpo);
                if (item("DESCONTO_SUFRAMA")->AsFloat() != 0)
                    rd_.Imp(linha, p_.colTotalTexto, Mascara(kValor, item("DESCONTO_SUFRAMA")->AsFloat(), 10));
            } else {
                rd_.Imp(linha, p_.colCorpo, item("DESCRICAO")->AsString().left(50));
                if (item("TOTAL_ITEM")->AsFloat() > 0)
                    rd_.Imp(linha, p_.colTotalTexto, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
            }
        }
        FechaCorpo(forma_, rd_, {p_.colCorpo, p_.pedacoCorpo, 19, kLimiteCorpo}, linha, linhasCorpo, item("tipo_frete")->AsString());
    }

    void rodape()
    {
        const auto montante = [this](const char* campo) { return format::FormatFloat(kValor, valor(campo)); };
        const QString zero = QStringLiteral("0,00");
        const auto& t = p_.colTotais;
        rd_.Imp(p_.totais1, t[0], montante("BASE_ICMS"));
        rd_.Imp(p_.totais1, t[1], montante("IMPOSTO_ICMS"));
        rd_.Imp(p_.totais1, t[2], p_.substituicao ? montante("BASE_ICMS_SUBSTITUICAO") : zero);
        rd_.Imp(p_.totais1, t[3], p_.substituicao ? montante("IMPOSTO_ICMS_SUBSTITUICAO") : zero);
        rd_.Imp(p_.totais1, t[4], montante("TOTAL_PRODUTOS"));
        rd_.Imp(p_.totais2, t[0], FreteEmBranco(forma_) ? zero : montante("FRETE"));
        rd_.Imp(p_.totais2, t[1], zero);
        rd_.Imp(p_.totais2, t[2], montante("DESPESAS_ACESSORIAS"));
        rd_.Imp(p_.totais2, t[3], montante("VALOR_TOTAL_IPI"));
        rd_.Imp(p_.totais2, t[4], montante("VALOR_TOTAL"));
        const auto& c = p_.colTransp;
        rd_.Imp(p_.transp1, c[0], texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(p_.transp1, c[1], texto("TIPO_FRETE"));
        rd_.ImpF(p_.transp1, c[2], texto("PLACA_VEICULO"), p_.placaComp12 ? comp12 : TFonte{});
        rd_.Imp(p_.transp1, c[3], texto("CGC_TRANSPORTADORA"));
        rd_.Imp(p_.transp2[0], c[4], texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(p_.transp2[1], c[5], texto("CIDADE_TRANSPORTADORA"));
        rd_.Imp(p_.transp2[2], c[6], texto("UF_TRANSPORTADORA"));
        rd_.Imp(p_.transp2[3], c[7], texto("INSCRICAO_ESTADUAL_TRANSP"));
        const auto& v = p_.colVolumes;
        if (valor("QUANTIDADE_VOLUMES") != 0)
            rd_.Imp(p_.volumes[0], v[0], texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(p_.volumes[1], v[1], texto("ESPECIE_VOLUMES"));
        rd_.Imp(p_.volumes[2], v[2], texto("MARCA"));
        rd_.Imp(p_.volumes[3], v[3], format::FormatFloat(QStringLiteral("###.00"), valor("PESO_BRUTO")));
        rd_.Imp(p_.volumes[4], v[4], format::FormatFloat(QStringLiteral("###.00"), valor("PESO_LIQUIDO")));
        rd_.Imp(p_.pedido, p_.colPedido, QStringLiteral("Pedido No. - ") + texto("NUMERO_PEDIDO"));
        linhaSif();
        const bool semUf = texto("UF_CLIENTE").isEmpty();
        if (suframa_)
            rd_.Imp(p_.linhaSuframa, p_.colSuframa, QStringLiteral("CADASTRO SUFRAMA Nº ") + texto("SUFRAMA"));
        if (!suframa_ && !semUf
            && Consulta(forma_, QStringLiteral("Q_Parametros")).FieldByName(QStringLiteral("PERCENTUAL_BASE"))->AsFloat() == 0)
            resumo();
        if (!suframa_ && !semUf)
            pauta();
        legenda();
        motorista();
    }

    // The producer's SIF line comes from the window's current invoice, so it is the same
    // for every invoice of the run.
    void linhaSif()
    {
        db::Query& lista = Consulta(forma_, QStringLiteral("Q_Nota_Fiscal"));
        db::Field* sif = lista.FieldByName(QStringLiteral("SIF"));
        if (!sif || sif->IsNull())
            return;
        const double empresa = lista.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat();
        const QString produtor = empresa == 2 ? QStringLiteral("FRIGORIFICO GRAVELO S/A")
            : empresa == 6                    ? QStringLiteral("IND. COM. ALIM. VALMIRA LTDA")
                                              : lista.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))->AsString();
        const QString linhaSif = QStringLiteral("MERCADORIA PRODUZIDA POR ") + produtor + QStringLiteral(" SIF ") + sif->AsString();
        int linha = p_.sif;
        if (p_.pedacoSif == 0)
            rd_.Imp(linha, p_.colSif, linhaSif);
        else
            ImprimeEmPedacos(rd_, frame::JuntaLinhas(linhaSif), linha, p_.colSif, p_.pedacoSif, 3);
    }

    void resumo()
    {
        db::Query& resumo = Consulta(forma_, QStringLiteral("Q_Resumo"));
        resumo.Close();
        resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        resumo.Open();
        int linha = p_.resumo;
        const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
        for (resumo.First(); !resumo.Eof(); resumo.Next()) {
            ++linha;
            const auto& c = p_.colResumo;
            rd_.Imp(linha, c[0], frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
            rd_.Imp(linha, c[1], frame::PreencheEsquerda(format::FormatFloat(kMontante, campo("BASE_CALCULO")->AsFloat()), 12));
            rd_.Imp(linha, c[2], frame::PreencheDireita(campo("OBSERVACAO")->AsString(), p_.obsResumo));
            rd_.Imp(linha, c[3],
                    frame::PreencheEsquerda(format::FormatFloat(kMontante, campo("IMPOSTO_DEBITADO")->AsFloat()), 12));
            rd_.Imp(linha, c[4], format::FormatFloat(QStringLiteral("##0.00"), campo("ALIQUOTA")->AsFloat()));
        }
        resumo.Close();
    }

    // The products priced above their price-table price, a column of products under each
    // heading; a full column starts the next one again at the heading row.
    void pauta()
    {
        const int kUltima = p_.pautaUltima;
        auto tabela = ConsultaPropria({QStringLiteral("SELECT ") + p_.programa + QStringLiteral(" C.tabela_pauta  "),
                                       QStringLiteral("  FROM talvo.config_talvo C")});
        tabela->Open();
        const QVariant tabelaPreco = tabela->FieldByName(QStringLiteral("tabela_pauta"))->Value();
        db::Query& verifica = Consulta(forma_, QStringLiteral("Q_VerificaPauta"));
        int linha = p_.pauta, listados = 0, coluna = p_.pautaColuna, colunaPreco = p_.pautaPreco;
        bool titulo = false;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            if (item("CODIGO_PRODUTO")->IsNull())
                continue;
            verifica.Close();
            verifica.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
            verifica.ParamByName(QStringLiteral("Sequencial_Tabela_Preco"))->SetValue(tabelaPreco);
            verifica.Open();
            if (verifica.Eof())
                continue;
            const double preco = verifica.FieldByName(QStringLiteral("PRECO"))->AsFloat();
            if (preco <= item("VALOR_UNITARIO")->AsFloat())
                continue;
            ++listados;
            if (linha >= kUltima || listados > 12)
                continue;
            const int anterior = linha++;
            if (anterior == p_.pauta) {
                if (!titulo)
                    rd_.Imp(p_.pauta - 1, p_.pautaColuna, QStringLiteral("Pauta Fiscal:"));
                titulo = true;
                rd_.Imp(p_.pauta, coluna, QStringLiteral("Produto   Valor Pauta"));
            }
            rd_.Imp(linha, coluna, frame::PreencheEsquerda(item("CODIGO_PRODUTO")->AsString(), 7));
            rd_.Imp(linha, colunaPreco, frame::PreencheEsquerda(format::FormatFloat(kMontante, preco), 12));
            if (linha + 1 > kUltima) {
                linha = p_.pauta;
                coluna += p_.pautaPasso;
                colunaPreco += p_.pautaPasso;
            }
        }
        verifica.Close();
    }

    void legenda()
    {
        const QString prg = p_.programa;
        auto q = ConsultaPropria({QStringLiteral(" SELECT ") + prg + QStringLiteral(" DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
                                  QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                  QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                  QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                  QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                  QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                  QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                  QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
        q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        q->Open();
        int linha = p_.legenda + 1, n = 0;
        for (q->First(); !q->Eof() && n < 8; q->Next()) {
            if (++n == 5)
                ++linha;
            rd_.Imp(linha, p_.colLegenda + 16 * ((n - 1) % 4),
                    q->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString() + QStringLiteral("-")
                        + q->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
        }
    }

    void motorista()
    {
        auto q = ConsultaPropria({QStringLiteral(" SELECT ") + p_.programa + QStringLiteral(" R.SEQUENCIAL_ROMANEIO, "),
                                  QStringLiteral("        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA "),
                                  QStringLiteral("   FROM TALVO_VEN.ROMANEIO R, "),
                                  QStringLiteral("        TALVO_RH.FUNCIONARIO F"),
                                  QStringLiteral("  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO "),
                                  QStringLiteral("    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ")});
        q->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetValue(bruto("SEQUENCIAL_ROMANEIO"));
        q->Open();
        if (!q->Eof())
            rd_.Imp(p_.motorista, p_.colMotorista,
                    (QStringLiteral("Motorista: ") + q->FieldByName(QStringLiteral("NOME_MOTORISTA"))->AsString())
                        .left(p_.tamanhoMotorista));
    }

    void canhoto()
    {
        const int l = p_.canhoto;
        if (p_.extenso) {
            rd_.Imp(l, 36, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(60));
            rd_.Imp(l, 104, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
            return;
        }
        rd_.Imp(l, 20, texto("DATA_EMISSAO"));
        rd_.Imp(l, 36, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(52));
        rd_.Imp(l, 90, QStringLiteral("Valor Total: ") + format::FormatFloat(kValor, valor("VALOR_TOTAL")));
        rd_.ImpF(l, 118, numeroImpresso(), expandido);
        if (!p_.copiaItens)
            return;
        rd_.Imp(70, 11, texto("NOME_CLIENTE").left(52));
        rd_.Imp(70, 75, (texto("SEQUENCIAL_ROMANEIO") + QStringLiteral("/") + numeroImpresso()).left(52));
        rd_.Imp(70, 114, texto("DATA_EMISSAO"));
        int linha = 71;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            if (item("CODIGO_PRODUTO")->IsNull())
                continue;
            rd_.Imp(linha, 9, Mascara(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha, 17, item("DESCRICAO")->AsString().left(70));
            rd_.Imp(linha, 101, Mascara(QStringLiteral("#####.00"), item("PESO_LIQUIDO")->AsFloat(), 7));
            rd_.Imp(linha, 108, Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, 122, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
        }
    }

    plugin::PrintForm& forma_;
    const PlantaMonteiva& p_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    bool suframa_ = false;
};

} // namespace

void ImprimeNotaPlantaMonteiva(void* formVariable, const PlantaMonteiva& planta)
{
    NotaPlanta(FormaChamadora(formVariable, kNotaFaturada), planta).imprime();
}

} // namespace talvo::layouts
