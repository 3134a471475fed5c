#include "layouts/tradebill/DuplicataArquivo.h"

#include "layouts/common/LayoutKit.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/Destination.h"
#include "platform/textprint/TextFile.h"

#include <QTemporaryDir>

#include <stdexcept>

#include <vector>

namespace talvo::layouts::duplicata {

namespace {

const QString kEscSi = QStringLiteral("\x1b\x0f");
const QString kEscDc2 = QStringLiteral("\x1b\x12");

void marcaTitulos(const std::vector<QVariant>& titulos)
{
    if (titulos.empty())
        return;
    db::Database& base = frame::Data_Base();
    const bool propria = !base.InTransaction();
    if (propria)
        base.StartTransaction();
    try {
        for (const QVariant& t : titulos) {
            auto q = ConsultaPropria({
                QStringLiteral("UPDATE talvo_fin.titulo_receber tr"),
                QStringLiteral("   SET tr.situacao_duplicata = 'I'"),
                QStringLiteral(" WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber "),
                QStringLiteral("   AND tr.situacao_duplicata = 'G'"),
            });
            q->ParamByName(QStringLiteral("p_sequencial_titulo_receber"))->SetValue(t);
            q->ExecSQL();
        }
        if (propria)
            base.Commit();
    } catch (...) {
        if (propria && base.InTransaction())
            base.Rollback();
        throw;
    }
}

} // namespace

QString B(int n)
{
    return QString(qMax(n, 0), u' ');
}

QString Campo(const db::Query& q, const char* coluna)
{
    return q.FieldByName(QString::fromLatin1(coluna))->AsString();
}

std::array<QString, 3> Extenso(plugin::PrintForm& forma, double valor)
{
    forma.setField(QStringLiteral("extenso"), valor);
    return {forma.field(QStringLiteral("texto1")).toString().toUpper(),
            forma.field(QStringLiteral("texto2")).toString().toUpper(),
            forma.field(QStringLiteral("texto3")).toString().toUpper()};
}

db::Query& AbreDuplicatasChave0(plugin::PrintForm& forma)
{
    db::Query& q = Consulta(forma, QStringLiteral("Q_Impressao_Duplicata"));
    const auto abre = [&] {
        q.Close();
        q.SQL().Clear();
        q.SQL().SetText(forma.field(QStringLiteral("sql_impressao_duplicata")).toString());
        q.SQL().Add(QStringLiteral("and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) "));
        q.SQL().Add(QStringLiteral("order by nf.nota_saida"));
        q.Open();
    };
    abre();
    if (q.IsEmpty()) {
        db::Query& marchant = Consulta(forma, QStringLiteral("Q_VerificaMarchant"));
        marchant.Close();
        marchant.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            ->SetValue(Consulta(forma, QStringLiteral("Q_Nota_Fiscal")).FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        marchant.Open();
        if (marchant.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat() > 0) {
            forma.setField(QStringLiteral("sql_impressao_duplicata"),
                           Consulta(forma, QStringLiteral("Q_DuplicataSemTitulo")).SQL().Text());
            abre();
        }
    }
    return q;
}

void ImprimeArquivo(void* formVariable, const Arquivo& a)
{
    plugin::PrintForm& forma = FormaChamadora(formVariable, QStringLiteral("F_Nota_Faturada"));
    textprint::TextPrintFile* f = forma.textFile(QStringLiteral("F"));
    if (!f)
        throw std::runtime_error("O formulário não tem o arquivo F das duplicatas.");
    // A folder of the run's own: two workstations, or two runs, never share the file.
    QTemporaryDir pasta;
    if (!pasta.isValid())
        throw textprint::PrintError(QStringLiteral("Não foi possível criar a pasta temporária das duplicatas."));
    const QString caminho = pasta.filePath(QStringLiteral("Dup.txt"));
    f->open(caminho);
    std::vector<QVariant> titulos;
    try {
        db::Query& q = a.linhas(forma);
        for (q.First(); !q.Eof(); q.Next()) {
            Folha folha;
            a.folha(forma, q, folha);
            f->writeLine(kEscSi);
            for (int linha = 2; linha <= 36; ++linha)
                f->writeLine(folha[linha]);
            // Rows without a title (an invoice billed without titles) have nothing to mark.
            if (a.marca) {
                const db::Field* titulo = q.FindField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
                if (titulo && !titulo->IsNull() && titulo->AsFloat() > 0)
                    titulos.push_back(titulo->Value());
            }
        }
        f->writeLine(kEscDc2);
        f->close();
    } catch (...) {
        if (f->isOpen()) {
            try {
                f->close();
            } catch (...) {
                // The bill's own failure is the one to report.
            }
        }
        throw;
    }
    textprint::sendFileToPort(caminho, QStringLiteral("PRN"));
    marcaTitulos(titulos);
}

} // namespace talvo::layouts::duplicata
