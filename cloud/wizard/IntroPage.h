#ifndef INTROPAGE_H
#define INTROPAGE_H

#include <QWizardPage>

// First page of the link-site wizard: what the wizard does.
class IntroPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit IntroPage(QWidget *parent = nullptr);

    int nextId() const override;
};

#endif
