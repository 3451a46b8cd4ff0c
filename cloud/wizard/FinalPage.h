#ifndef FINALPAGE_H
#define FINALPAGE_H

#include <QWizardPage>

// Last page of the link-site wizard: Finish starts the link.
class FinalPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit FinalPage(QWidget *parent = nullptr);

    void initializePage() override;
    int nextId() const override;
};

#endif
