#pragma once

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/core/type_name.h"

// The base of the managers of which a run has one. The first to wake stays and survives scene loads.
// A subclass that overrides Awake or OnApplicationQuit calls these as well.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    // The held instance; one is looked up, or made, if there is none.
    static T& instance() {
        Statics& statics = engine::RunState<Statics>();
        if (!statics.m_Instance) statics.m_Instance = engine::Scenes::FindFirst<T>();
        if (!statics.m_Instance) CreateTemporary();
        if (!std::exchange(statics._isInitialized, true)) statics.m_Instance->Init();
        return *statics.m_Instance;
    }

    // The held instance, or null: for code that may run while the application quits.
    static T* ExistingInstance() { return engine::RunState<Statics>().m_Instance.Get(); }
    static bool isTemporaryInstance() { return engine::RunState<Statics>().isTemporaryInstance; }

    // Runs once for each type.
    virtual void Init() {}

protected:
    void Awake() override {
        Statics& statics = engine::RunState<Statics>();
        if (!statics.m_Instance) statics.m_Instance = static_cast<T*>(this);
        if (statics.m_Instance.Get() != this) {
            engine::Log::Error("Another instance of {} is already exist! Destroying self...",
                               engine::TypeName(typeid(*this)));
            DestroyNow();
            return;
        }
        if (!std::exchange(statics._isInitialized, true)) {
            engine::Scenes::KeepAcrossLoads(GetObject());
            Init();
        }
    }

    void OnApplicationQuit() override { engine::RunState<Statics>().m_Instance = nullptr; }

private:
    struct Statics {
        engine::Ref<T> m_Instance;
        bool isTemporaryInstance = false;
        bool _isInitialized = false;
    };

    static void CreateTemporary() {
        const std::string type = engine::TypeName(typeid(T));
        engine::Log::Warning("No instance of {}, a temporary one is created.", type);
        Statics& statics = engine::RunState<Statics>();
        statics.isTemporaryInstance = true;
        statics.m_Instance = engine::Scenes::Persistent().Create("Temp Instance of " + type).Add<T>();
        if (!statics.m_Instance) engine::Log::Error("Problem during the creation of {}", type);
    }
};
