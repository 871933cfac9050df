#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace miravune {

// A call without arguments, owned by the thread, timer or handler list that it is given to.
class function_callback {
public:
    virtual ~function_callback() = default;
    virtual void Invoke() = 0;

    // Points a method's callback at another object of the method's class.
    virtual void inner_bind(void* /*object*/) {}

    // From a free function or a lambda.
    static std::unique_ptr<function_callback> Create(std::function<void()> function);

    template <class Result, class Class, class Object>
    static std::unique_ptr<function_callback> BindMember(Result (Class::*method)(), Object* object);
};

class global_function_callback final : public function_callback {
public:
    explicit global_function_callback(std::function<void()> function) : m_Function(std::move(function)) {}
    void Invoke() override { m_Function(); }

private:
    std::function<void()> m_Function;
};

template <class Result, class Class>
class member_function_callback final : public function_callback {
public:
    member_function_callback(Result (Class::*method)(), Class* object)
        : m_Method(method), m_pObject(object) {}
    void Invoke() override { (m_pObject->*m_Method)(); }
    void inner_bind(void* object) override { m_pObject = static_cast<Class*>(object); }

private:
    Result (Class::*m_Method)();
    Class* m_pObject;
};

inline std::unique_ptr<function_callback> function_callback::Create(std::function<void()> function) {
    return std::make_unique<global_function_callback>(std::move(function));
}

template <class Result, class Class, class Object>
std::unique_ptr<function_callback> function_callback::BindMember(Result (Class::*method)(), Object* object) {
    return std::make_unique<member_function_callback<Result, Class>>(method, object);
}

// Shares one callback, which goes with its last handle.
class CRefHandle {
public:
    CRefHandle() = default;
    explicit CRefHandle(std::unique_ptr<function_callback> callback) : m_pCallback(std::move(callback)) {}

    explicit operator bool() const { return m_pCallback != nullptr; }
    void Release() { m_pCallback.reset(); }

    // Does nothing without a callback.
    void Invoke() const {
        if (m_pCallback) m_pCallback->Invoke();
    }

private:
    std::shared_ptr<function_callback> m_pCallback;
};

}  // namespace miravune
