#ifndef INSERTSITEINFOPAGE_H
#define INSERTSITEINFOPAGE_H

#include <QWizardPage>

class QGridLayout;
class QLineEdit;

// The site's name, description, country and address; the name and address fields are mandatory.
class InsertSiteInfoPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit InsertSiteInfoPage(QWidget *parent = nullptr);

    int nextId() const override;

private:
    QLineEdit *AddLineEdit(int row, const QString &label, int maxLength, const char *objectName);

    QGridLayout *grid;
};

#endif
