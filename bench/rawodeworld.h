/*
 * Builds an ODE world that calling code fills through the public world and space handles, then
 * steps it in Run. Each step collides the dynamic space with the static one and then with itself,
 * and NearCallback turns the contacts found into joints in one shared group. The solver uses those
 * joints, and the group is emptied before the next step.
 */
#pragma once
//------------------------------------------------------------------------------
//  RawOdeWorld
//
//  The baseline of the physics benchmarks: a world with the physics level's
//  settings straight on ODE, a dynamic and a static space and a plain near
//  callback with one material's contact surface.
//------------------------------------------------------------------------------
#include "physics/odecompat.h"

class RawOdeWorld
{
public:
    /// the world and its spaces, contacts with a material pair's friction and bounce
    RawOdeWorld(dReal friction, dReal bounce)
    {
        Physics::OdeCompat::Init();
        this->friction = friction;
        this->bounce = bounce;
        this->world = dWorldCreate();
        dWorldSetQuickStepNumIterations(this->world, 20);
        this->common = dSimpleSpaceCreate(0);
        this->dynamicSpace = dHashSpaceCreate(this->common);
        this->staticSpace = dHashSpaceCreate(this->common);
        dWorldSetGravity(this->world, 0.0, -9.81, 0.0);
        dWorldSetContactSurfaceLayer(this->world, 0.001);
        dWorldSetContactMaxCorrectingVel(this->world, 100.0);
        dWorldSetERP(this->world, 0.2);
        dWorldSetCFM(this->world, 0.001);
        dWorldSetAutoDisableFlag(this->world, 1);
        // A body below both thresholds for 5 steps, 0.1 s at Run's step of 0.02, is disabled and
        // costs little until something wakes it.
        dWorldSetAutoDisableSteps(this->world, 5);
        dWorldSetAutoDisableLinearThreshold(this->world, 0.05);
        dWorldSetAutoDisableAngularThreshold(this->world, 0.1);
        this->contacts = dJointGroupCreate(0);
    }
    ~RawOdeWorld()
    {
        dJointGroupDestroy(this->contacts);
        // Takes both child spaces and their geometries with it, as dWorldDestroy does the bodies,
        // so code that adds them need not free them.
        dSpaceDestroy(this->common);
        dWorldDestroy(this->world);
        Physics::OdeCompat::Close();
    }

    /// run steps
    void Run(int steps)
    {
        for (int i = 0; i < steps; i++)
        {
            dSpaceCollide2((dGeomID)this->dynamicSpace, (dGeomID)this->staticSpace, this, NearCallback);
            dSpaceCollide(this->dynamicSpace, this, NearCallback);
            dWorldQuickStep(this->world, 0.02);
            // Contact joints are valid for one step; left in the group, stale ones would act again
            // in the next.
            dJointGroupEmpty(this->contacts);
        }
    }

    dWorldID world;
    dSpaceID dynamicSpace;
    dSpaceID staticSpace;

private:
    static void NearCallback(void* data, dGeomID o1, dGeomID o2)
    {
        if (dGeomIsSpace(o1) || dGeomIsSpace(o2))
        {
            dSpaceCollide2(o1, o2, data, NearCallback);
            return;
        }
        RawOdeWorld* self = (RawOdeWorld*)data;
        dContact contact[16] = {};
        for (dContact& c : contact)
        {
            // Without these flags ODE ignores the bounce and soft_cfm values set below.
            c.surface.mode = dContactBounce | dContactSoftCFM;
            c.surface.mu = self->friction;
            c.surface.bounce = self->bounce;
            c.surface.bounce_vel = 1.0;
            c.surface.soft_cfm = 0.0001;
        }
        // The stride is a whole dContact, so ODE fills the geom inside each element and leaves its
        // surface alone; n is 0 to 16.
        int n = dCollide(o1, o2, 16, &contact[0].geom, sizeof(dContact));
        for (int i = 0; i < n; i++)
        {
            dJointID joint = dJointCreateContact(self->world, self->contacts, &contact[i]);
            // A geometry without a body yields null here, which ties the joint to the static
            // environment.
            dJointAttach(joint, dGeomGetBody(o1), dGeomGetBody(o2));
        }
    }

    dSpaceID common;
    dJointGroupID contacts;
    dReal friction;
    dReal bounce;
};
