#ifndef FORMBUILTONFIRSTUSE_H
#define FORMBUILTONFIRSTUSE_H

// A dialog that exists from the program's start and builds its form and panels when first needed:
// at its first load or showing. Until then it holds no widgets, and what the engine sends it finds
// nothing to update.
class FormBuiltOnFirstUse
{
public:
    virtual ~FormBuiltOnFirstUse() = default;

    // Builds the form, once. A call made while BuildForm runs (a showing or load it causes) returns
    // at once.
    void EnsureBuilt()
    {
        if (built || building)
            return;
        building = true;
        BuildForm();
        building = false;
        built = true;
    }
    // True once BuildForm has finished: the form's widgets and panels all exist.
    bool IsBuilt() const { return built; }

protected:
    virtual void BuildForm() = 0;

private:
    bool built = false;
    bool building = false;
};

#endif
