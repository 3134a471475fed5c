// Both Zoltara editions: the second moves the product columns and adds the item's IPI.

#include "layouts/return/U_Impressao_Nota_Devolucao_Zoltara.h"
#include "layouts/return/U_ImpressaoNotaDevolucaoZoltaraNovo.h"

#include "layouts/return/DevolucaoFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/HostContexts.h"

#include <QSettings>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
// Only the page estimate divides by this. The break in devolucao() comes at 19 counted rows, or at
// 18 once a carried total has taken a row.
constexpr int kItensFolha = 20;
// The form's cells run to column 137 of its 17-pitch grid (the item rate of the first
// edition, the item IPI of the second), past the 80 the form was set up with.
constexpr int kColunas = 137;

// The returns to print are the ids found in talvo.clausula_in under chave 0, so that table has to
// be filled before imprime() opens the query. The outer joins keep a return that has no carrier,
// client type, rural property or nature of operation. A rural property's address and tax data win
// over the client's, and a client with UF 'EX' gets blank registration, CEP and UF cells.
QStringList sqlDevolucoes()
{
    // Each fragment opens with a blank, so the SQL words stay apart however the lines are joined.
    // The aliases are the field names that texto(), valor() and bruto() ask for; renaming one here
    // means renaming it there too.
    return {
        QStringLiteral(" SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE, "),
        QStringLiteral("        DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO, DEVOLUCAO_CLIENTE.OBSERVACAO,        "),
        QStringLiteral("        NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.USO_INTERNO, NOTA_ENTRADA.NOTA_ENTRADA, "),
        QStringLiteral("        NOTA_ENTRADA.CODIGO_EMPRESA, NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.ESPECIE,        "),
        QStringLiteral("        NOTA_ENTRADA.SERIE, NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,                "),
        QStringLiteral("        NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO,  "),
        QStringLiteral("        NOTA_ENTRADA.FRETE, NOTA_ENTRADA.DESPESAS_ACESSORIAS, 0 QUANTIDADE_VOLUMES,             "),
        QStringLiteral("        NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,                                     "),
        QStringLiteral("        DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,                                 "),
        QStringLiteral("        NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,  "),
        QStringLiteral("        CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,"),
        QStringLiteral("        CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA,                      "),
        QStringLiteral("        NVL(PROPRIEDADE_RURAL.ENDERECO,CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO) ENDERECO_CLIENTE,"),
        QStringLiteral("        NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,                            "),
        QStringLiteral("        DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL,CLIENTE.INSCRICAO_ESTADUAL)) "
                       "INSCRICAO_ESTADUAL_CLIENTE,"),
        QStringLiteral("        NVL(PROPRIEDADE_RURAL.CIDADE,CLIENTE.CIDADE) CIDADE_CLIENTE,                             "),
        QStringLiteral("        DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.CEP,CLIENTE.CEP)) CEP_CLIENTE,           "),
        QStringLiteral("        DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.UF,CLIENTE.UF)) UF_CLIENTE,              "),
        QStringLiteral("        NVL(PROPRIEDADE_RURAL.CNPJ,CLIENTE.CGC)   CGC_CLIENTE, CLIENTE.E_MAIL,                   "),
        QStringLiteral("        NVL(PROPRIEDADE_RURAL.TELEFONE,CLIENTE.FONE) FONE_CLIENTE,                               "),
        QStringLiteral("        CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,"),
        QStringLiteral("        CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,             "),
        QStringLiteral("        CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,"),
        QStringLiteral("        CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,"),
        QStringLiteral("        CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,"),
        QStringLiteral("        CLIENTE.PONTO_REFERENCIA, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,                         "),
        QStringLiteral("        TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,                                                "),
        QStringLiteral("        NVL(TRANSPORTADORA.RAZAO_SOCIAL,'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,                "),
        QStringLiteral("        TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,           "),
        QStringLiteral("        TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,"),
        QStringLiteral("        TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,              "),
        QStringLiteral("        TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral("        TRANSPORTADORA.FONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,          "),
        QStringLiteral("        TRANSPORTADORA.PLACA_VEICULO,                                                            "),
        QStringLiteral("        TALVO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("        NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,                                      "),
        QStringLiteral("        TALVO_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,           "),
        QStringLiteral("        TALVO_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,                   "),
        QStringLiteral("        TALVO_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,               "),
        QStringLiteral("        TALVO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI              "),
        QStringLiteral("   FROM TALVO_MAT.NOTA_ENTRADA NOTA_ENTRADA, TALVO_FIN.CLIENTE CLIENTE,                          "),
        QStringLiteral("        TALVO_VEN.TRANSPORTADORA TRANSPORTADORA, TALVO_FIN.TIPO_CLIENTE TIPO_CLIENTE,            "),
        QStringLiteral("        TALVO_VEN.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE, TALVO_MAT.NATUREZA_OPERACAO NATUREZA_OPERACAO,"),
        QStringLiteral("        TALVO_COOP.PROPRIEDADE_RURAL PROPRIEDADE_RURAL                                           "),
        QStringLiteral("  WHERE CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE                                     "),
        QStringLiteral("    AND NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+)    "),
        QStringLiteral("    AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)               "),
        QStringLiteral("    AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA         "),
        QStringLiteral("    AND NOTA_ENTRADA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)            "),
        QStringLiteral("    AND TALVO_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) = "
                       "NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO (+)"),
        QStringLiteral("    AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from talvo.clausula_in where chave = 0)"),
        QStringLiteral("   ORDER BY NOTA_ENTRADA.NOTA_ENTRADA"),
    };
}

// The shared helpers supply the start and the tail of the statement, and only the columns between
// them belong to this form. item() also reads QUANTIDADE and VALOR_UNITARIO, which are not added
// here and so have to come from ColunasItemDevolucao().
QStringList sqlItens(bool nova)
{
    QStringList sql = ColunasItemDevolucao();
    sql << QStringList{
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,"),
        QStringLiteral("       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO, PRODUTO.EMBALAGEM,"),
        QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO DESCONTO,"),
    };
    // item() reads these two columns only in the second edition, so the flag used here must be the
    // same nova_ that picks the item layout.
    if (nova)
        sql << QStringLiteral("       ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, ITEM_SAIDA_PRODUTO.VALOR_IPI,");
    // Last of the column list, hence no trailing comma; a new column goes above this line and ends
    // with one.
    sql << QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS, NOTA_SAIDA.NOTA_SAIDA");
    sql << JuncoesItensDevolucao();
    // Rows follow the order of the return's item ids; the description only decides between rows
    // with equal ids.
    sql << QStringLiteral(" ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO ");
    return sql;
}

// A printed six-digit form number is never all zeros.
double semSeisZeros(double numero)
{
    // Going through qint64 drops any fraction and keeps QString::number from writing a large
    // double with an exponent, which would spoil the digit test below.
    const QString texto = QString::number(qint64(numero));
    // 1000000 ends in six zeros and becomes 1000001, printed as 000001. Numbers of six digits or
    // fewer pass unchanged, zero included.
    return texto.size() > 6 && texto.right(6).toLongLong() == 0 ? numero + 1 : numero;
}

// Prints the selected returns one after another, each on as many pages as its items need. The
// methods share the current row of devolucoes_ and the number in numero_: numera() has to run
// before any header or closing, and the row may only move on once fechamento() has read it.
class DevolucaoZoltara {
public:
    DevolucaoZoltara(TRDprint& rd, bool nova)
        : rd_(rd)
        , nova_(nova)
    {
    }

    // The page geometry is set before Abrir() starts the job. An empty selection skips the loop,
    // yet the job is still opened and closed.
    void imprime()
    {
        devolucoes_ = ConsultaPropria(sqlDevolucoes());
        devolucoes_->Open();
        devolucoes_->First();
        rd_.TamanhoQteLinhas = 68;
        rd_.TamanhoQteColunas = kColunas;
        rd_.TamanhoQteLPP = Oito;
        rd_.FonteTamanhoPadrao = S17cpp;
        rd_.Abrir();
        // There is no Next() in this loop: devolucao() advances the query itself, and without that
        // the same return would print endlessly.
        while (!devolucoes_->Eof())
            ImprimeDocumento(rd_, [this] { devolucao(); });
        devolucoes_->Close();
        rd_.Fechar();
    }

private:
    QString texto(const char* campo) const { return Texto(*devolucoes_, campo); }
    double valor(const char* campo) const { return Valor(*devolucoes_, campo); }
    // Hands the field on as a QVariant, so keys and company codes reach the numbering and the item
    // query without a detour through text or double.
    QVariant bruto(const char* campo) const { return devolucoes_->FieldByName(QString::fromLatin1(campo))->Value(); }
    // Keeps the last six digits: 1234567 prints as 234567. Shorter numbers are not padded, so 457
    // stays 457.
    QString textoNumero() const { return QString::number(qint64(numero_)).right(6); }
    static QString direita(const QString& t, int largura) { return AlinhaDireita(t, largura); }
    static QString postoFiscal()
    {
        // The code comes from the application's settings, and the default applies only while the
        // key is absent. It is looked up again for every page, since both continuacao() and
        // fechamento() print it.
        return QStringLiteral("CODIGO DO POSTO FISCAL: ")
            + QSettings().value(QStringLiteral("Layouts/PostoFiscalZoltara"), QStringLiteral("0457")).toString();
    }

    // The number is drawn, and the return stored, before anything of it prints.
    void numera()
    {
        if (texto("SITUACAO_DEVOLUCAO") == u"I") {
            numero_ = valor("NOTA_ENTRADA");
            return;
        }
        NumeroDevolucao numeracao;
        // The adjustment comes before atualiza(), so the number stored and the number printed are
        // the same.
        numero_ = semSeisZeros(numeracao.sorteia(bruto("CODIGO_EMPRESA")));
        // This tests the entry note's SITUACAO, not the return's SITUACAO_DEVOLUCAO tested above.
        // When the note is not pending, the drawn number still prints but is not written to the
        // return; conclui() runs either way.
        if (PendenteImpressao(texto("SITUACAO")))
            numeracao.atualiza(numero_, bruto("CODIGO_EMPRESA"), bruto("ID_DEVOLUCAO_CLIENTE"));
        numeracao.conclui();
    }

    // Goes over the items twice: once to estimate the pages, once to print them. The estimate has
    // to be known first, because a return that fits on one page must never reach the carry-over
    // branch.
    void devolucao()
    {
        numera();
        auto itens = ConsultaPropria(sqlItens(nova_));
        itens->ParamByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE"))->SetValue(bruto("ID_DEVOLUCAO_CLIENTE"));
        itens->Open();
        const auto campo = [&itens](const char* nome) { return itens->FieldByName(QString::fromLatin1(nome)); };
        int estimativa = 0;
        // An item takes one row, or two when it has an observation to print beneath it.
        for (itens->First(); !itens->Eof(); itens->Next())
            estimativa += campo("OBSERVACAO")->IsNull() ? 1 : 2;
        // Rounds up: 20 rows give 39 / 20 = 1 page, 21 rows give 40 / 20 = 2, and no rows give 0.
        const int paginas = (estimativa + kItensFolha - 1) / kItensFolha;
        // linha holds the last row used, so the first item lands on row 19. restantes starts at
        // the page estimate and drops with each break, which caps the number of breaks.
        int restantes = paginas, linha = 18, naFolha = 0, transportada = 0;
        bool transportar = false;
        double total = 0;
        cabecalho(false);
        for (itens->First(); !itens->Eof(); itens->Next()) {
            ++linha;
            // The carried total waits for the next item instead of printing at the break, so it
            // appears only when another item follows. It takes a row that naFolha does not count;
            // transportada lowers the limit by one to make up for it.
            if (transportar && total != 0) {
                rd_.Imp(linha, 32, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, total));
                transportada = 1;
                transportar = false;
                ++linha;
            }
            ++naFolha;
            item(*itens, linha);
            if (!campo("OBSERVACAO")->IsNull()) {
                ++naFolha;
                ++linha;
                // Line breaks are folded into one line and the text is cut at 80 characters, which
                // keeps the observation to the single extra row the estimate allowed for.
                rd_.Imp(linha, 33, frame::JuntaLinhas(campo("OBSERVACAO")->AsString()).left(80));
            }
            total += campo("VALOR_TOTAL_PRODUTO")->AsFloat();
            // With 25 plain items the estimate is 2 pages: items 1 to 19 fill rows 19 to 37 and
            // the carried total goes on row 38. On the next page row 19 repeats that total and
            // items 20 to 25 take rows 20 to 25. The test is >= because an item with an
            // observation can jump from 18 to 20; even then the total lands on row 39, above the
            // boxes at 41.
            if (naFolha >= 19 - transportada && paginas > 1) {
                transportar = true;
                ++linha;
                rd_.Imp(linha, 32,
                        QStringLiteral("A TRANSPORTAR....    ") + format::FormatFloat(QStringLiteral("##,###,##0.00"), total));
                if (restantes != 0) {
                    // The order matters: the asterisks belong to the page being left, so they go
                    // out before Novapagina(), and the header belongs to the new one. Resetting
                    // linha and naFolha then restarts the item area at row 19.
                    continuacao();
                    rd_.Novapagina();
                    cabecalho(true);
                    linha = 18;
                    --restantes;
                    naFolha = 0;
                }
            }
        }
        const QString observacao = frame::JuntaLinhas(texto("OBSERVACAO"));
        // Three rows of 80 characters, so text beyond 240 is not printed. For a short text mid()
        // past the end gives an empty string and the row stays blank.
        for (int i = 0; i < 3; ++i)
            rd_.Imp(36 + i, 33, observacao.mid(i * 80, 80));
        fechamento();
        // Moves on before testing Eof(), so a page is ejected only when another return follows.
        // Everything that reads the current return, fechamento() included, must stay above this
        // line.
        devolucoes_->Next();
        if (!devolucoes_->Eof())
            rd_.Novapagina();
    }

    // Runs once for the first page and again, with continuacao true, for every carried-over page.
    // The rows and columns are fixed positions on the form.
    void cabecalho(bool continuacao)
    {
        rd_.Imp(3, 112, QStringLiteral("X"));
        rd_.Imp(3, 130, textoNumero());
        rd_.Imp(8, 24, texto("DESCRICAO_NATUREZA_OPERACAO").left(25));
        rd_.Imp(8, 50, texto("CODIGO_NATUREZA_OPERACAO"));
        rd_.Imp(11, 24, texto("CODIGO_CLIENTE") + QStringLiteral("- ") + texto("RAZAO_SOCIAL_CLIENTE"));
        rd_.Imp(11, 101, texto("CGC_CLIENTE"));
        rd_.Imp(11, 126, texto("DATA_EMISSAO"));
        rd_.Imp(13, 24, texto("ENDERECO_CLIENTE"));
        rd_.Imp(13, 81, texto("BAIRRO_CLIENTE"));
        const QString cep = texto("CEP_CLIENTE");
        // A carried-over page inserts the hyphen itself, turning 12345678 into 12345-678; the
        // first page prints the field as it is stored.
        rd_.Imp(13, 109, continuacao ? cep.left(5) + u'-' + cep.mid(5, 3) : cep);
        const QString entrada = texto("DATA_ENTRADA");
        // The entry date's text is cut at character 10: a dd/mm/yyyy date goes here, and whatever
        // follows, the time, goes to row 15. A text without a time leaves that cell empty.
        rd_.Imp(13, 126, entrada.left(10));
        rd_.Imp(15, 24, texto("CIDADE_CLIENTE"));
        rd_.Imp(15, 75, texto("FONE_CLIENTE"));
        rd_.Imp(15, 92, texto("UF_CLIENTE"));
        rd_.Imp(15, 102, texto("INSCRICAO_ESTADUAL_CLIENTE"));
        rd_.Imp(15, 126, entrada.mid(10, 20));
    }

    // Prints one item on the row it is given. Counting rows, the observation beneath and page
    // breaks stay with devolucao().
    void item(const db::Query& itens, int linha)
    {
        const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)); };
        // A null rate uses a mask made only of optional digits, while a known rate has at least
        // one digit, so a true zero can be told from a missing rate.
        const auto taxa = [&campo](const char* nome, const char* mascaraNula) {
            return campo(nome)->IsNull() ? format::FormatFloat(QString::fromLatin1(mascaraNula), 0)
                                         : format::FormatFloat(QStringLiteral("0%"), campo(nome)->AsFloat());
        };
        rd_.Imp(linha, 24,
                frame::PreencheEsquerda(format::FormatFloat(QStringLiteral("######"), campo("CODIGO_PRODUTO")->AsFloat()), 7));
        rd_.Imp(linha, 33, campo("DESCRICAO_PRODUTO")->AsString().left(25));
        const QString quantidade = format::FormatFloat(QStringLiteral("##0.000#"), campo("QUANTIDADE")->AsFloat());
        const QString unitario = format::FormatFloat(kValor, campo("VALOR_UNITARIO")->AsFloat());
        const QString total = format::FormatFloat(kValor, campo("VALOR_TOTAL_PRODUTO")->AsFloat());
        // The first edition ends here. Its rate is right-aligned in 5 columns from 133 and so
        // finishes on 137, the last column of kColunas.
        if (!nova_) {
            rd_.Imp(linha, 89, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 95, direita(quantidade, 10));
            rd_.Imp(linha, 107, direita(unitario, 10));
            rd_.Imp(linha, 122, direita(total, 11));
            rd_.Imp(linha, 133, direita(taxa("ALIQUOTA_ICMS", "###%"), 5));
            return;
        }
        rd_.Imp(linha, 80, campo("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
        rd_.Imp(linha, 88, direita(quantidade, 10));
        rd_.Imp(linha, 96, direita(unitario, 10));
        rd_.Imp(linha, 111, direita(total, 11));
        rd_.Imp(linha, 123, direita(taxa("ALIQUOTA_ICMS", "##%"), 3));
        rd_.Imp(linha, 127, direita(taxa("ALIQUOTA_IPI", "##%"), 3));
        // Nine columns from 129 also finish on 137. This is the room gained by moving the tax
        // situation, quantity, price and total to the left.
        rd_.Imp(linha, 129, direita(format::FormatFloat(QStringLiteral("###,##0.00"), campo("VALOR_IPI")->AsFloat()), 9));
    }

    // The closing boxes of a page that carries over.
    void continuacao()
    {
        // Fills boxes of the same rows that fechamento() uses with asterisks, so the amounts show
        // only on a return's last page. A box moved in one method has to be moved in the other.
        const QString seis = QStringLiteral("******");
        for (int coluna : {24, 52, 72, 94, 114})
            rd_.Imp(41, coluna, seis);
        for (int coluna : {24, 52, 94, 114})
            rd_.Imp(43, coluna, seis);
        rd_.Imp(46, 24, frame::ReplicaCaractere(u'*', 16));
        rd_.Imp(46, 109, QStringLiteral("***"));
        rd_.Imp(46, 114, QStringLiteral("********"));
        rd_.Imp(48, 24, frame::ReplicaCaractere(u'*', 16));
        rd_.Imp(48, 81, QStringLiteral("*******"));
        rd_.Imp(48, 114, QStringLiteral("*********"));
        rd_.Imp(50, 30, QStringLiteral("***"));
        rd_.Imp(50, 46, QStringLiteral("*****"));
        rd_.Imp(50, 64, QStringLiteral("DIVERSAS"));
        rd_.Imp(50, 102, QStringLiteral("*******"));
        rd_.Imp(50, 119, QStringLiteral("*******"));
        // The tax office code and the form number are printed for real on every page, in the same
        // cells as in fechamento().
        rd_.Imp(53, 78, postoFiscal());
        rd_.Imp(64, 124, textoNumero());
    }

    // Prints the amounts and the carrier once, on the last page, from the note's own totals rather
    // than the sum gathered while printing items.
    void fechamento()
    {
        // Right-aligns within the given width so that decimals line up: 21 columns from 105 end on
        // column 125.
        const auto montante = [this](const char* campo, int largura) {
            return direita(format::FormatFloat(kValor, valor(campo)), largura);
        };
        const QString zero = QStringLiteral("0,00");
        rd_.Imp(41, 24, montante("BASE_ICMS", 15));
        rd_.Imp(41, 41, montante("IMPOSTO_ICMS", 15));
        // The cells given this fixed text have no amount in the query behind them.
        rd_.Imp(41, 72, zero);
        rd_.Imp(41, 94, zero);
        rd_.Imp(41, 105, montante("TOTAL_PRODUTOS", 21));
        rd_.Imp(43, 24, montante("FRETE", 15));
        rd_.Imp(43, 52, zero);
        rd_.Imp(43, 94, zero);
        rd_.Imp(43, 105, montante("VALOR_TOTAL", 21));
        // Never blank for a missing carrier: the query puts 'O PROPRIO' in its place.
        rd_.Imp(46, 24, texto("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd_.Imp(46, 91, texto("TIPO_FRETE"));
        rd_.Imp(46, 109, texto("UF_TRANSPORTADORA"));
        rd_.Imp(46, 114, texto("CGC_TRANSPORTADORA"));
        rd_.Imp(48, 24, texto("ENDERECO_TRANSPORTADORA"));
        rd_.Imp(48, 81, texto("CIDADE_TRANSPORTADORA"));
        // The query selects a constant 0 under this name, so the box does not reflect a stored
        // volume count.
        rd_.Imp(50, 30, texto("QUANTIDADE_VOLUMES"));
        rd_.Imp(50, 46, texto("ESPECIE_VOLUMES"));
        const QString peso = QStringLiteral("#,##0.000");
        rd_.Imp(50, 102, direita(format::FormatFloat(peso, valor("PESO_BRUTO")), 9));
        rd_.Imp(50, 119, direita(format::FormatFloat(peso, valor("PESO_LIQUIDO")), 9));
        rd_.Imp(53, 78, postoFiscal());
        rd_.Imp(64, 124, textoNumero());
    }

    // Borrowed from the caller's print component; it has to outlive this object.
    TRDprint& rd_;
    const bool nova_;
    // Its current row is the return being printed. texto(), valor() and bruto() are valid only
    // while it is open and not at Eof().
    std::unique_ptr<db::Query> devolucoes_;
    // Written by numera() for each return and read by textoNumero() on every page of it.
    double numero_ = 0;
};

// Both editions meet here and differ only in the flag. The printing object is a temporary that
// lives for one statement, so its printer reference need not outlast the call.
void imprime(void* printer, bool nova)
{
    ContextoDevolucao();
    DevolucaoZoltara(ComponenteDevolucao(printer), nova).imprime();
}

} // namespace

void ImprimeNotaDevolucaoZoltara(void* /*owner*/, void* printer)
{
    imprime(printer, false);
}

void ImprimeNotaDevolucaoZoltaraNovo(void* /*owner*/, void* printer)
{
    imprime(printer, true);
}

} // namespace talvo::layouts
